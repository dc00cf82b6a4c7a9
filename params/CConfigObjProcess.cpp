/*
 * Default behaviour of a page parameter. The transfer and screen hooks succeed without doing
 * anything, while showing, enabling, range checks and highlighting act only on controls that are
 * set. CheckValue refuses unless a derived class overrides it. Messages go to the window that owns
 * the parameter's controls.
 */
#include "CConfigObjProcess.h"

#include "CColorButton.h"
#include "CrtNumber.h"
#include "Language.h"
#include "OwnerWindow.h"
#include "OptionalControl.h"
#include "PageInfo.h"
#include "Refusal.h"

#include <QLabel>
#include <QTreeWidgetItem>

namespace {

const QColor kHighlightColour(0x00, 0xFF, 0x00);

} // namespace

bool CConfigObjProcess::Upload(CCommManager*)
{
    return true;
}

bool CConfigObjProcess::Download(CCommManager*)
{
    return true;
}

bool CConfigObjProcess::ValueToScreen()
{
    return true;
}

bool CConfigObjProcess::ScreenToValue()
{
    return true;
}

bool CConfigObjProcess::EnableObj(bool enable)
{
    // The tick box is not touched, so disabling a parameter leaves its tick as it was.
    SetEnabled(unitCtrl, enable);
    SetEnabled(captionCtrl, enable);
    SetEnabled(markCtrl, enable);
    SetEnabled(ValueControl(), enable);
    return true;
}

bool CConfigObjProcess::ShowObj(bool show)
{
    // The write mark is left out here; only ShowMark changes it.
    SetVisible(captionCtrl, show);
    SetVisible(unitCtrl, show);
    SetVisible(labelCheck, show);
    SetVisible(ValueControl(), show);
    return true;
}

QString CConfigObjProcess::GetScreenText()
{
    return {};
}

bool CConfigObjProcess::CheckRange(double max, double min, const QString& maxText, const QString& minText)
{
    // An empty text fails before any number is read, and it gets its own message.
    if (valueText.isEmpty())
        return ShowError(IsEnglish() ? nameEnglish + QStringLiteral("Values Can Not Be Null！")
                                     : nameChinese + QStringLiteral("值不得为空！"));
    const double value = CrtToDouble(valueText);
    // Written as "inside" so that a text reading as NaN is out of range.
    if (value >= min && value <= max)
        return true;
    const QString unit = unitCtrl ? unitCtrl->text() : QString();
    // For example, minText "0", maxText "20" and unit "mA" give "0-20mA".
    const QString range = minText + QLatin1Char('-') + maxText + unit;
    return ShowError(IsEnglish()
                         ? nameEnglish + QStringLiteral("Beyond The Preset Range:") + range + QStringLiteral(",Please Re-enter.")
                         : nameChinese + QStringLiteral("超出预设范围：") + range + QStringLiteral(",请重新输入。"));
}

bool CConfigObjProcess::CheckValue()
{
    // The base has no check, so it refuses; CMyDlgST::PassesCheck lets only a hidden parameter
    // with an empty value past without calling this.
    return false;
}

bool CConfigObjProcess::ShowMark(bool show)
{
    SetVisible(markCtrl, show);
    return true;
}

bool CConfigObjProcess::Highlight(bool on)
{
    // Turning the highlight off paints the button's normal face colour.
    if (labelCheck)
        labelCheck->SetColour(on ? kHighlightColour : labelCheck->NormalColour());
    return true;
}

bool CConfigObjProcess::IsTicked() const
{
    // A parameter without a tick box always takes part.
    return !labelCheck || labelCheck->isChecked();
}

bool CConfigObjProcess::IsHiddenParameter() const
{
    // A value control and a tick box must both be absent; a name of only spaces counts as blank,
    // the default single-space name included.
    return !ValueControl() && !labelCheck
           && (nameChinese.trimmed().isEmpty() || nameChinese == QLatin1String("voidHide"));
}

QString CConfigObjProcess::DisplayName() const
{
    return IsEnglish() ? nameEnglish : nameChinese;
}

QWidget* CConfigObjProcess::MessageOwner() const
{
    return OwnerWindowOf({ValueControl(), labelCheck, unitCtrl, captionCtrl, markCtrl});
}

bool CConfigObjProcess::ShowError(const QString& text) const
{
    return ShowRefusal(MessageOwner(), nullptr, text, QStringLiteral("Error"));
}

bool CConfigObjProcess::RefuseValue(const QString& text, const QString& caption) const
{
    return ShowRefusal(MessageOwner(), ValueControl(), text, caption);
}

void CConfigObjProcess::UpdateTreeItem()
{
    if (!pageInfo)
        return;
    // The match is by Chinese name, so a later parameter with the same name writes its own value
    // into the first one's tree item. If that first match has no tree item, nothing changes.
    for (CConfigObjProcess* object : pageInfo->objects) {
        if (object->nameChinese != nameChinese)
            continue;
        if (object->treeItem)
            object->treeItem->setText(0, nameChinese + QStringLiteral(" : ") + valueText);
        return;
    }
}
