#include "CPageKeyHook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

CPageKeyHook::CPageKeyHook(QWidget* page, Filter filter)
    : QObject(page), m_page(page), m_filter(std::move(filter))
{
    // Key presses go to the focused control; only the application sees them first.
    qApp->installEventFilter(this);
}

bool CPageKeyHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target != m_page && !m_page->isAncestorOf(target))
        return false;
    return m_filter(target, static_cast<QKeyEvent*>(event));
}
