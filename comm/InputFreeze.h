#pragma once

#include <QObject>
#include <QSet>

class QEvent;
class QWidget;

// Keeps the values an operation uses as they were at its start: while it is on, every user
// input aimed at a control inside a frozen area (keys, the wheel, mouse buttons and drags,
// context menus, drops, mnemonics, touch) is swallowed before the control sees it, and a
// drop-down list, calendar or menu left open there is closed. The controls are not
// disabled: they keep their look and stay readable, and the program still sets their
// values (a read-back pass fills them). Scroll bars stay usable, so that a long tree or
// list can still be read.
//
// DeviceOperation turns it on and off with the scope of every operation that shuts the
// controls out. A window opened over a page (a message box, a file dialog) is not part of
// the page and takes input as always. Only the user-interface thread uses it.
class InputFreeze : public QObject {
    Q_OBJECT
public:
    static InputFreeze& Instance();

    // The controls inside `area` take no input while the freeze is on.
    void Cover(QWidget* area);
    // `display` (and what is inside it) stays live inside a frozen area.
    void KeepLive(QWidget* display);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only the scope of an operation turns it on and off, so that it is off again on every
    // way out of the operation.
    friend class DeviceOperation;
    void Begin();
    void End();

    InputFreeze() = default;
    bool Covers(const QWidget* widget) const;
    void CloseCoveredPopups() const;
    void Remember(QSet<const QWidget*>& widgets, QWidget* widget);

    QSet<const QWidget*> m_areas;
    QSet<const QWidget*> m_live;
};
