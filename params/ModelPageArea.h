#pragma once

#include <QPointer>

class QWidget;

// The area of a workspace where the page of the current model goes (calibration, monitor):
// it fills the workspace, holds at most one page, and takes a page out only while no
// device operation may have the page's code on the stack.
class ModelPageArea {
public:
    explicit ModelPageArea(QWidget* workspace);

    // What the workspace makes its page a child of.
    QWidget* Placeholder() const { return m_placeholder; }
    // Puts the page in and shows it: it is visible as soon as the workspace is.
    void Place(QWidget* page);
    // Takes the page out: hidden at once, deleted once control is back in the event loop.
    // Refused (false, logged) while a device operation may use it; `what` names it.
    bool Remove(const char* what);
    QWidget* Page() const { return m_page; }

private:
    QWidget* m_placeholder;
    QPointer<QWidget> m_page;
};
