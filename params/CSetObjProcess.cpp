/*
 * Gives a calibration point its default behaviour: the value moves between valueText and its edit
 * box, is checked before saving, and its controls are shown, enabled or hidden. Calibrate and
 * SaveValue do nothing and fail here, so a point that talks to the device supplies its own.
 */
#include "CSetObjProcess.h"

#include "CrtNumber.h"
#include "Language.h"
#include "MessageSeam.h"
#include "OwnerWindow.h"
#include "OptionalControl.h"
#include "Refusal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

bool CSetObjProcess::Calibrate(CCommManager*)
{
    // This fails, as SaveValue does, because the base point has no device step.
    return false;
}

bool CSetObjProcess::SaveValue(CCommManager*)
{
    return false;
}

bool CSetObjProcess::ValueToScreen()
{
    if (!valueEdit)
        return false;
    valueEdit->setText(valueText);
    return true;
}

bool CSetObjProcess::ScreenToValue()
{
    if (!valueEdit)
        return false;
    valueText = valueEdit->text();
    return true;
}

bool CSetObjProcess::CheckPresent() const
{
    if (!valueText.isEmpty())
        return true;
    // The box to fill in gets the focus.
    return ShowRefusal(MessageOwner(), valueEdit,
                       IsEnglish() ? QStringLiteral("Values Can Not Be Null！") : captionChinese + QStringLiteral("值不得为空！"),
                       QStringLiteral("Error"));
}

bool CSetObjProcess::CheckCalibration(double max, double min)
{
    if (!CheckPresent())
        return false;
    const double value = CrtToDouble(valueText);
    // Written as "inside" so that a text reading as NaN counts as out of range.
    if (value >= min && value <= max)
        return true;
    // With min 4 and max 20 the range reads "4.00-20.00".
    const QString range = QString::asprintf("%.2f", min) + QLatin1Char('-') + QString::asprintf("%.2f", max);
    const QString question = IsEnglish()
                                 ? QStringLiteral("Calibration Beyond The Preset Range:") + range + QStringLiteral(",Continue?")
                                 : QStringLiteral("标定值超出预设范围：") + range + QStringLiteral("，是否保存当前标定值？");
    // Only a No answer fails the check; any other answer keeps the value.
    return ShowMessage(MessageOwner(), question, QStringLiteral("Info"), MsgButtons::YesNo, MsgIcon::Question)
           != MsgAnswer::No;
}

bool CSetObjProcess::CheckCaliLimit()
{
    // The base point has no limits, so every value passes here, even an empty one, because
    // CheckPresent is not called.
    return true;
}

bool CSetObjProcess::ShowMark(bool show)
{
    SetVisible(markCtrl, show);
    return true;
}

bool CSetObjProcess::EnableObj(bool enable)
{
    // The tick box and the selector are left as they are, whatever enable is.
    SetEnabled(markCtrl, enable);
    SetEnabled(valueEdit, enable);
    SetEnabled(actionButton, enable);
    SetEnabled(extraCtrl, enable);
    return true;
}

bool CSetObjProcess::ShowObj(bool show)
{
    // The mark is not touched here; ShowMark shows and hides it separately.
    SetVisible(valueEdit, show);
    SetVisible(labelCheck, show);
    SetVisible(actionButton, show);
    SetVisible(selectorCtrl, show);
    SetVisible(extraCtrl, show);
    return true;
}

bool CSetObjProcess::ClearScreen()
{
    if (valueEdit)
        valueEdit->clear();
    return true;
}

bool CSetObjProcess::IsTicked() const
{
    // A point without a tick box always takes part.
    return !labelCheck || labelCheck->isChecked();
}

QWidget* CSetObjProcess::MessageOwner() const
{
    // selectorCtrl is not among the candidate controls.
    return OwnerWindowOf({valueEdit, labelCheck, actionButton, extraCtrl, markCtrl});
}
