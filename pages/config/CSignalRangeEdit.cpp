/*
 * Keeps one range end that the device holds in two words, one per unit. Each transfer and check
 * picks the word, the scaling and the bounds by the text of the unit label at that moment. During
 * an upload, a followed type combo first reports the device's type to set the label, and a
 * download and the check then use whatever label is shown.
 */
#include "CSignalRangeEdit.h"

#include "CCommManager.h"
#include "CSignalTypeCombo.h"
#include "CrtNumber.h"
#include "DeviceWord.h"
#include "Language.h"
#include "RegularCommands.h"

#include <QLabel>

namespace {
const QString kMilliamp = QStringLiteral("mA");
const QString kVolt = QStringLiteral("V");
} // namespace

CSignalRangeEdit::CSignalRangeEdit(const UnitRange& milliamp, const UnitRange& volt, const char* refusalCaption)
    : m_milliamp(milliamp), m_volt(volt), m_refusalCaption(QString::fromLatin1(refusalCaption))
{
}

SignalUnit CSignalRangeEdit::Unit() const
{
    // Without a label control the unit is milliamps; any label text other than "mA" means volts.
    return unitCtrl && unitCtrl->text() != kMilliamp ? SignalUnit::Volt : SignalUnit::Milliamp;
}

void CSignalRangeEdit::SetUnit(SignalUnit unit)
{
    // Without a label nothing changes, so Unit keeps answering milliamps.
    if (unitCtrl)
        unitCtrl->setText(UnitText(unit));
}

QString CSignalRangeEdit::UnitText(SignalUnit unit)
{
    return unit == SignalUnit::Milliamp ? kMilliamp : kVolt;
}

void CSignalRangeEdit::FollowType(const CSignalTypeCombo* type)
{
    m_type = type;
}

bool CSignalRangeEdit::Upload(CCommManager* manager)
{
    // The device's type sets the label before Range is consulted, so the read reaches the word of
    // the unit the device uses.
    if (m_type) {
        std::optional<SignalUnit> unit;
        if (!m_type->ReadUnit(manager, unit))
            return false;
        // A type the table does not know returns success without reading, leaving value and label
        // as they were.
        if (!unit)
            return true;
        SetUnit(*unit);
    }
    const UnitRange& range = Range();
    int word = 0;
    if (!manager->ReadRegularParam(range.address, RegularCommand::kRead, word))
        return false;
    const int value = range.isSigned ? SignedValueOfWord(word) : word;
    // Word 20000 with factor 1000 shows "20.000".
    valueText = QString::asprintf("%.3f", value / range.factor);
    return true;
}

bool CSignalRangeEdit::Download(CCommManager* manager)
{
    return manager->WriteRegularParam(Range().address, RegularCommand::kWrite, DeviceWord());
}

int CSignalRangeEdit::DeviceWord() const
{
    const UnitRange& range = Range();
    // Text "4.5" with factor 1000 gives 4500 before conversion; a signed range then goes through
    // SignedDeviceWord.
    const int scaled = DeviceWordFromScaled(CrtToDouble(valueText) * range.factor);
    return range.isSigned ? SignedDeviceWord(scaled) : scaled;
}

bool CSignalRangeEdit::CheckValue()
{
    const UnitRange& range = Range();
    // The value is narrowed to float because the bounds are floats.
    const auto value = static_cast<float>(CrtToDouble(valueText));
    return CheckPresentWithin(value, range.min, range.max, Tr(range.english, range.chinese), m_refusalCaption);
}

const CSignalRangeEdit::UnitRange& CSignalRangeEdit::Range() const
{
    // Chosen again on each call, so changing the label between an upload and a download changes
    // the word that is written.
    return Unit() == SignalUnit::Milliamp ? m_milliamp : m_volt;
}
