#include "InputFreeze.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// What a user does to a control. Focus follows clicks and the Tab key, both swallowed;
// focus the program gives (a calibration puts it in the value box) still arrives.
constexpr QEvent::Type kUserInput[] = {
    QEvent::KeyPress,         QEvent::KeyRelease,         QEvent::Shortcut,       QEvent::InputMethod,
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::MouseMove,  // a control may act on a drag whose press it never saw (the slider)
    QEvent::Wheel,            QEvent::ContextMenu,        QEvent::DragEnter,      QEvent::DragMove,
    QEvent::Drop,             QEvent::TouchBegin,         QEvent::TouchUpdate,    QEvent::TouchEnd,
    QEvent::TabletPress,      QEvent::TabletMove,         QEvent::TabletRelease,  QEvent::NativeGesture,
};

bool IsUserInput(QEvent::Type type)
{
    return std::find(std::begin(kUserInput), std::end(kUserInput), type) != std::end(kUserInput);
}

} // namespace

InputFreeze& InputFreeze::Instance()
{
    static InputFreeze freeze;
    return freeze;
}

void InputFreeze::Cover(QWidget* area)
{
    Remember(m_areas, area);
}

void InputFreeze::KeepLive(QWidget* display)
{
    Remember(m_live, display);
}

void InputFreeze::Remember(QSet<const QWidget*>& widgets, QWidget* widget)
{
    widgets.insert(widget);
    connect(widget, &QObject::destroyed, this, [&widgets, widget] { widgets.remove(widget); });
}

void InputFreeze::Begin()
{
    if (!qApp)
        return;
    // First among the application's filters (installing again moves it to the front): a
    // page's own key filter must not act on a key, or show a message about it, first.
    qApp->installEventFilter(this);
    CloseCoveredPopups();
}

void InputFreeze::End()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool InputFreeze::eventFilter(QObject* watched, QEvent* event)
{
    return IsUserInput(event->type()) && watched->isWidgetType() && Covers(static_cast<QWidget*>(watched));
}

// A list left open would still take a pick, which sets its combo box as the user's choice.
void InputFreeze::CloseCoveredPopups() const
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!Covers(popup) || !popup->close())
            return;
    }
}

bool InputFreeze::Covers(const QWidget* widget) const
{
    for (const QWidget* inside = widget; inside; inside = inside->parentWidget()) {
        if (m_live.contains(inside) || qobject_cast<const QScrollBar*>(inside))
            return false;
        if (m_areas.contains(inside))
            return true;
        // A drop-down list or calendar belongs to its control; any other window opened over
        // a page does not belong to the page.
        if (inside->isWindow() && inside->windowType() != Qt::Popup)
            return false;
    }
    return false;
}
