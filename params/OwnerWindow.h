#pragma once

#include <initializer_list>

class QWidget;

// The window that owns a parameter's message boxes: the window of its first control
// (the main window once the page is placed in it), else the active window.
QWidget* OwnerWindowOf(std::initializer_list<QWidget*> controls);
