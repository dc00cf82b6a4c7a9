/*
 * Moves focus to the refused control before the modal error box opens, then reports the check as
 * failed.
 */
#include "Refusal.h"

#include "MessageSeam.h"

#include <QWidget>

bool ShowRefusal(QWidget* owner, QWidget* focus, const QString& text, const QString& caption)
{
    if (focus)
        focus->setFocus();
    ShowMessage(owner, text, caption, MsgButtons::Ok, MsgIcon::Error);
    return false;
}
