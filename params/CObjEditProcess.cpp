/*
 * Moves a parameter's value text between an edit box and the value, and refuses an empty text. It
 * also gives derived parameters a combined presence-and-range check.
 */
#include "CObjEditProcess.h"

#include "Language.h"

#include <QLineEdit>

bool CObjEditProcess::ValueToScreen()
{
    if (!editCtrl)
        return false;
    editCtrl->setText(valueText);
    return true;
}

bool CObjEditProcess::ScreenToValue()
{
    if (!editCtrl)
        return false;
    valueText = editCtrl->text();
    return true;
}

QString CObjEditProcess::GetScreenText()
{
    return editCtrl ? editCtrl->text() : QString();
}

bool CObjEditProcess::CheckValue()
{
    if (!valueText.isEmpty())
        return true;
    return ShowError(IsEnglish() ? nameEnglish + QStringLiteral("Can Not Be Null！")
                                 : nameChinese + QStringLiteral("不得为空！"));
}

QWidget* CObjEditProcess::ValueControl() const
{
    return editCtrl;
}

bool CObjEditProcess::CheckPresentWithin(double value, double min, double max, const QString& message,
                                         const QString& caption)
{
    // The qualified call skips virtual dispatch, so a derived CheckValue that calls this method is
    // not entered again through its own override.
    if (!CObjEditProcess::CheckValue())
        return false;
    // Written as "inside" so that a text reading as NaN is out of range.
    if (value >= min && value <= max)
        return true;
    return RefuseValue(message, caption);
}
