#pragma once

#include <QString>

#include <functional>

class DeviceOperationNotifier;
class QObject;
class QWidget;

// One device operation at a time, application-wide.
//
// Every transaction waits in a nested event loop, so clicks, timers and datagrams are
// handled while an operation runs. Each entry point (a button, a polling tick, a station
// command, the start of communication) therefore takes this scope before it touches a
// device line, the pages or the links, and refuses, or waits, when another operation holds
// it. Code that runs inside an operation (a step calling DownloadAllPages) does not take it
// again. The scope is released on every way out, and the controls come back then: the
// buttons are enabled and the workspaces take input again.
//
// Only the user-interface thread uses it.
class DeviceOperation {
public:
    enum class Kind {
        Normal,     // shuts every control out that would start another operation
        Poll,       // a read-back pass: the controls stay as they are, and an action
                    // asked for meanwhile runs right after it
        Replacing,  // replaces pages, panes or the remote-control socket: the start of
                    // communication, new remote-control addresses
    };
    enum class IfBusy { Refuse, Wait };

    // Takes the scope when no operation holds it; check with operator bool.
    explicit DeviceOperation(const char* name, Kind kind = Kind::Normal);
    ~DeviceOperation();
    DeviceOperation(const DeviceOperation&) = delete;
    DeviceOperation& operator=(const DeviceOperation&) = delete;

    explicit operator bool() const { return m_held; }

    static bool IsRunning();
    // No operation runs and no work waits for the line.
    static bool IsIdle();
    // The name of the running operation, empty when none runs.
    static QString RunningName();

    // An entry point's action: runs `work` at once, holding the scope, when the line is
    // free and nothing waits for it. While an operation that shuts the controls out runs,
    // it is refused (false) unless ifBusy is Wait; otherwise (behind a read-back pass or
    // queued work) it is queued. Work queued for a context that is gone by then is dropped.
    static bool Run(QObject* context, const char* name, std::function<void()> work, IfBusy ifBusy = IfBusy::Refuse);
    // Queues `work`: it runs, holding the scope, after everything queued before it, once no
    // operation runs; never inside the caller.
    static void Queue(QObject* context, const char* name, std::function<void()> work);
    // Drops the work queued for `context` that has not started; gives how much it was.
    static int DropQueued(const QObject* context);

    // The guard of whatever deletes pages or panes or replaces the socket: true while no
    // operation runs or a Replacing one does (it is the one replacing them). Otherwise the
    // code of an operation may be on the stack below: logged as a fault, and false.
    static bool MayReplace(const char* what);

    // The control is disabled while an operation that shuts controls out runs.
    static void DisableWhileBusy(QWidget* control);
    // The controls inside the area (a workspace with its pages) take no user input while
    // an operation that shuts controls out runs, so that what it uses is what it started
    // with; they are not disabled: they stay readable, and the program still fills them.
    // A display inside the area that must stay live (a trend) is kept out of it.
    static void FreezeWhileBusy(QWidget* area);
    static void KeepLiveWhileBusy(QWidget* display);
    // "Another device operation is running, please wait", in the program's language.
    static QString BusyText();
    // Tells the user that an action was refused, in a message box with the caption "Info".
    static void ShowBusy(QWidget* owner);

    static DeviceOperationNotifier& Notifier();

private:
    static void ScheduleDispatch();
    static void DispatchNext();

    bool m_held = false;
};
