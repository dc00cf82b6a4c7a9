#pragma once

#include <QWidget>

// A parameter's controls are optional: an operation leaves a control that is not there alone.
inline void SetEnabled(QWidget* control, bool enable)
{
    if (control)
        control->setEnabled(enable);
}

inline void SetVisible(QWidget* control, bool show)
{
    if (control)
        control->setVisible(show);
}
