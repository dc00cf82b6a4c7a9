/*
 * Keeps the one application-wide device operation, and the queue of work waiting for it, in a
 * single function-local state. A DeviceOperation object takes the scope in its constructor when no
 * one holds it. Its destructor gives the scope back, lifts the input freeze, emits the notifier's
 * signals and, when work waits, schedules a dispatch. Run starts work at once, refuses it or
 * queues it. Queued work is served from the event loop by zero-delay timers, one item per
 * dispatch, each inside its own scope.
 */
#include "DeviceOperation.h"

#include "DeviceOperationNotifier.h"
#include "InputFreeze.h"
#include "Language.h"
#include "MessageSeam.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>

// Which operation began, ended, was refused or queued.
Q_LOGGING_CATEGORY(lcOperations, "tessel.comm.operations")

namespace {

struct QueuedWork {
    QPointer<QObject> context;
    // The caller's pointer is kept, not copied, so the string must stay valid until the entry runs
    // or is dropped.
    const char* name;
    std::function<void()> work;
};

struct OperationState {
    // Points at the object holding the scope, and is null when the line is free; dispatchScheduled
    // keeps at most one dispatch timer pending.
    const DeviceOperation* holder = nullptr;
    QString name;
    DeviceOperation::Kind kind = DeviceOperation::Kind::Normal;
    std::deque<QueuedWork> queue;
    bool dispatchScheduled = false;
};

OperationState& State()
{
    static OperationState state;
    return state;
}

bool ShutsControlsOut(DeviceOperation::Kind kind)
{
    // Poll is the only kind that leaves input and busyChanged alone.
    return kind != DeviceOperation::Kind::Poll;
}

} // namespace

DeviceOperation::DeviceOperation(const char* name, Kind kind)
{
    OperationState& state = State();
    // A refused object keeps m_held false: it tests false, and its destructor does nothing.
    if (state.holder) {
        qCDebug(lcOperations) << name << "refused:" << state.name << "runs";
        return;
    }
    m_held = true;
    state.holder = this;
    state.name = QString::fromUtf8(name);
    state.kind = kind;
    qCDebug(lcOperations) << "begin" << name;
    if (ShutsControlsOut(kind)) {
        InputFreeze::Instance().Begin();
        emit Notifier().busyChanged(true);
    }
}

DeviceOperation::~DeviceOperation()
{
    if (!m_held)
        return;
    OperationState& state = State();
    qCDebug(lcOperations).noquote() << "end" << state.name;
    // Free before anyone hears of it: a control that comes back may be used at once.
    const Kind kind = state.kind;
    state.holder = nullptr;
    state.name.clear();
    if (ShutsControlsOut(kind)) {
        InputFreeze::Instance().End();
        emit Notifier().busyChanged(false);
    }
    // Emitted for every kind, a read-back pass included.
    emit Notifier().ended();
    if (!state.queue.empty())
        ScheduleDispatch();
}

bool DeviceOperation::IsRunning()
{
    return State().holder != nullptr;
}

bool DeviceOperation::IsIdle()
{
    return !State().holder && State().queue.empty();
}

QString DeviceOperation::RunningName()
{
    return State().name;
}

bool DeviceOperation::Run(QObject* context, const char* name, std::function<void()> work, IfBusy ifBusy)
{
    OperationState& state = State();
    // Work runs at once only when nothing is queued either, so new work never overtakes work that
    // waits.
    if (!state.holder && state.queue.empty()) {
        // The scope ends when work returns or when an exception unwinds through it, so the
        // controls come back either way.
        const DeviceOperation operation(name);
        work();
        return true;
    }
    // A read-back pass is over within a second, and queued work is about to run: the
    // user's click is not lost to either.
    const bool shutOut = state.holder && ShutsControlsOut(state.kind);
    // When nothing holds the scope but work is queued, or when a Poll holds it, shutOut is false
    // and even Refuse queues the work.
    if (shutOut && ifBusy == IfBusy::Refuse) {
        qCInfo(lcOperations).noquote() << name << "refused:" << state.name << "runs";
        return false;
    }
    Queue(context, name, std::move(work));
    return true;
}

void DeviceOperation::Queue(QObject* context, const char* name, std::function<void()> work)
{
    State().queue.push_back({context, name, std::move(work)});
    qCDebug(lcOperations) << "queued" << name;
    ScheduleDispatch();
}

int DeviceOperation::DropQueued(const QObject* context)
{
    const auto dropped =
        std::erase_if(State().queue, [context](const QueuedWork& queued) { return queued.context == context; });
    if (dropped > 0)
        qCInfo(lcOperations) << "dropped" << dropped << "queued for" << context;
    return static_cast<int>(dropped);
}

// The queue is served from the event loop, never from the code that queued or ended
// something: work does not run inside a notification that queued it, nor on the stack of
// the operation before it.
void DeviceOperation::ScheduleDispatch()
{
    OperationState& state = State();
    if (state.dispatchScheduled)
        return;
    state.dispatchScheduled = true;
    QTimer::singleShot(0, &Notifier(), &DeviceOperation::DispatchNext);
}

void DeviceOperation::DispatchNext()
{
    OperationState& state = State();
    // Cleared first, so work that queues more during its run can schedule the next dispatch.
    state.dispatchScheduled = false;
    if (state.holder)
        return; // its end schedules the next
    // Only entries whose context is gone are skipped; at most one work item runs per dispatch, and
    // the destructor of its scope schedules the next.
    while (!state.queue.empty()) {
        QueuedWork next = std::move(state.queue.front());
        state.queue.pop_front();
        if (!next.context) {
            qCInfo(lcOperations) << "dropped" << next.name << ": its window is gone";
            continue;
        }
        const DeviceOperation operation(next.name);
        next.work();
        return;
    }
}

bool DeviceOperation::MayReplace(const char* what)
{
    const OperationState& state = State();
    if (!state.holder || state.kind == Kind::Replacing)
        return true;
    qCCritical(lcOperations).noquote() << what << "not replaced:" << state.name << "still uses it";
    return false;
}

void DeviceOperation::DisableWhileBusy(QWidget* control)
{
    const OperationState& state = State();
    // Starts from the current state, then follows busyChanged; the control is the connection's
    // context, so the connection ends with it.
    control->setEnabled(!(state.holder && ShutsControlsOut(state.kind)));
    QObject::connect(&Notifier(), &DeviceOperationNotifier::busyChanged, control,
                     [control](bool busy) { control->setEnabled(!busy); });
}

void DeviceOperation::FreezeWhileBusy(QWidget* area)
{
    InputFreeze::Instance().Cover(area);
}

void DeviceOperation::KeepLiveWhileBusy(QWidget* display)
{
    InputFreeze::Instance().KeepLive(display);
}

QString DeviceOperation::BusyText()
{
    return Tr("Another device operation is running, please wait", "其他设备操作正在进行，请稍候");
}

void DeviceOperation::ShowBusy(QWidget* owner)
{
    ShowMessage(owner, BusyText(), QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
}

DeviceOperationNotifier& DeviceOperation::Notifier()
{
    static DeviceOperationNotifier notifier;
    return notifier;
}
