/*
 * Keeps a parameter's value text in step with a combo box and uses "Unknown" for any text the box
 * has no item for. ValueToScreen selects the matching item or shows that text, and ScreenToValue
 * reads back whatever is shown. CheckValue then refuses "Unknown", so a device value with no
 * matching item fails the check until the user picks an item.
 */
#include "CObjComboProcess.h"

#include "Language.h"

#include <QComboBox>

namespace {
const QString kUnknown = QStringLiteral("Unknown");
}

const QString& CObjComboProcess::UnknownText()
{
    return kUnknown;
}

bool CObjComboProcess::Upload(CCommManager*)
{
    return false;
}

bool CObjComboProcess::Download(CCommManager*)
{
    return false;
}

bool CObjComboProcess::ValueToScreen()
{
    if (!comboCtrl)
        return false;
    // The match is exact and case-sensitive, so "mA" does not select an item "MA". A value text
    // equal to "Unknown" is not searched at all, so it shows as "Unknown" even if an item has that
    // text.
    const int index = valueText == kUnknown ? -1 : comboCtrl->findText(valueText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboCtrl->setCurrentIndex(index);
    else
        SetComboText(kUnknown);
    UpdateTreeItem();
    return true;
}

bool CObjComboProcess::ScreenToValue()
{
    if (!comboCtrl)
        return false;
    valueText = ComboText();
    return true;
}

QString CObjComboProcess::GetScreenText()
{
    // Unlike ComboText, a list without a selection gives an empty text here, not its placeholder.
    if (!comboCtrl || comboCtrl->currentIndex() < 0)
        return {};
    return comboCtrl->itemText(comboCtrl->currentIndex());
}

bool CObjComboProcess::CheckValue()
{
    return valueText != kUnknown || RefuseUnknown();
}

bool CObjComboProcess::RefuseUnknown() const
{
    return RefuseValue(
        IsEnglish() ? nameEnglish + QStringLiteral(": the device's value is not one this program knows; choose a value before downloading")
                    : nameChinese + QStringLiteral("：设备中的值不是本程序已知的值，请先选择一个值再下载"),
        checkCaption);
}

QWidget* CObjComboProcess::ValueControl() const
{
    return comboCtrl;
}

void CObjComboProcess::SetComboText(const QString& text)
{
    if (comboCtrl->isEditable()) {
        comboCtrl->setEditText(text);
        return;
    }
    // A drop-down list with no selection shows its placeholder, and ComboText reads the text back
    // from there.
    comboCtrl->setCurrentIndex(-1);
    comboCtrl->setPlaceholderText(text);
}

QString CObjComboProcess::ComboText() const
{
    if (comboCtrl->isEditable() || comboCtrl->currentIndex() >= 0)
        return comboCtrl->currentText();
    return comboCtrl->placeholderText();
}
