/*
 * Takes the window of the first non-null control in list order; with none, the active window,
 * which may be null.
 */
#include "OwnerWindow.h"

#include <QApplication>
#include <QWidget>

QWidget* OwnerWindowOf(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        if (control)
            return control->window();
    }
    return QApplication::activeWindow();
}
