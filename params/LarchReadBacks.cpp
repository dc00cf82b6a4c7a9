/*
 * Reads the Larch quantities. Alarm and output are one register each. The primary value reads the
 * category and the unit code before its float. Each measured quantity first reads the input
 * category, then looks up in a table which float register, if any, holds it in that category and
 * where its unit comes from.
 */
#include "LarchReadBacks.h"

#include "CCommManager.h"
#include "CedarCommands.h"

#include <iterator>

namespace LarchReadBacks {

namespace {

constexpr uint8_t kKiloOhmCode = 162;
constexpr uint8_t kMegaOhmCode = 163;

using Kind = CategoryReading::Kind;
using Unit = CategoryReading::Unit;

// Rows: input categories 0 (sensor with resistance measurement), 1 (thermocouple),
// 2 (millivolt input), 3 (potentiometer); columns: resistance, millivolts, cold junction.
constexpr CategoryReading kNotApplicable{Kind::NotApplicable};
// Example: category 3 with Resistance reads register 176 and takes its unit from the unit code,
// where 162 gives "kΩ"; category 2 with Resistance shows "禁用" without another read.
constexpr CategoryReading kByCategory[][3] = {
    {{Kind::Read, 164, Unit::Ohms}, kNotApplicable, kNotApplicable},
    {{Kind::Read, 168, Unit::Ohms}, {Kind::Read, 188}, {Kind::Read, 184}},
    {kNotApplicable, {Kind::Read, 180}, kNotApplicable},
    {{Kind::Read, 176, Unit::FromUnitCode}, kNotApplicable, kNotApplicable},
};

// Alarm, primary value and output have no column; their -1 makes ReadingInCategory answer
// Unchanged.
int MeasuredColumn(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Resistance:
        return 0;
    case Quantity::Millivolts:
        return 1;
    case Quantity::ColdJunction:
        return 2;
    default:
        return -1;
    }
}

QString Ohms()
{
    return QStringLiteral("Ω");
}

bool ReadFloatText(CCommManager& manager, int address, QString& text)
{
    float value = 0;
    if (!manager.ReadCedarFloat(address, CedarCommand::kReadDword, value))
        return false;
    text = ReadingText(value);
    return true;
}

bool ReadUnitCode(CCommManager& manager, uint8_t& code)
{
    return manager.ReadCedarByte(kUnitCodeRegister, CedarCommand::kReadByte, code);
}

bool UploadMeasured(CCommManager& manager, Quantity quantity, QString& text, QString& unit)
{
    uint8_t category = 0;
    if (!manager.ReadCedarByte(kCategoryRegister, CedarCommand::kReadByte, category))
        return false;
    const CategoryReading reading = ReadingInCategory(quantity, category);
    // Unchanged, for a category of 4 or more, succeeds without touching the text or the unit.
    // NotApplicable sets only the text, so the unit label stays as it was.
    switch (reading.kind) {
    case Kind::Unchanged:
        return true;
    case Kind::NotApplicable:
        text = NotApplicableText();
        return true;
    case Kind::Read:
        break;
    }
    switch (reading.unit) {
    case Unit::Labelled:
        break;
    case Unit::Ohms:
        unit = Ohms();
        break;
    // Only the potentiometer reading reads the unit code, as a second byte transaction before the
    // float.
    case Unit::FromUnitCode: {
        uint8_t code = 0;
        if (!ReadUnitCode(manager, code))
            return false;
        unit = ResistanceUnit(code);
        break;
    }
    }
    return ReadFloatText(manager, reading.address, text);
}

bool UploadPrimaryValue(CCommManager& manager, QString& text, QString& unit)
{
    // The category read only proves the device answers before its unit is trusted.
    uint8_t category = 0;
    uint8_t code = 0;
    // The || stops at the first failed read, so a failed category read neither reads the unit code
    // nor changes the unit.
    if (!manager.ReadCedarByte(kCategoryRegister, CedarCommand::kReadByte, category) || !ReadUnitCode(manager, code))
        return false;
    unit = UnitText(code);
    return ReadFloatText(manager, kPrimaryValueRegister, text);
}

bool UploadAlarm(CCommManager& manager, AlarmTable alarms, QString& text)
{
    quint16 code = 0;
    if (!manager.ReadCedarWord(kAlarmRegister, CedarCommand::kReadWord, code))
        return false;
    text = AlarmText(code, alarms);
    return true;
}

} // namespace

QString NotApplicableText()
{
    return QStringLiteral("禁用");
}

bool IsPresent(Quantity quantity, const QString& inputType)
{
    const bool needsMillivolts = quantity == Quantity::Millivolts || quantity == Quantity::ColdJunction;
    // Alarm, primary value, resistance and output are present on every model; only millivolts and
    // cold junction are absent where the input type is exactly "RTD".
    return !needsMillivolts || inputType != QLatin1String("RTD");
}

CategoryReading ReadingInCategory(Quantity quantity, uint8_t category)
{
    const int column = MeasuredColumn(quantity);
    if (column < 0 || category >= std::size(kByCategory))
        return {Kind::Unchanged};
    return kByCategory[category][column];
}

QString ResistanceUnit(uint8_t unitCode)
{
    if (unitCode == kKiloOhmCode)
        return QStringLiteral("kΩ");
    if (unitCode == kMegaOhmCode)
        return QStringLiteral("MΩ");
    return Ohms();
}

QString ReadingText(float value)
{
    return QString::asprintf("%.3f", static_cast<double>(value));
}

bool Upload(CCommManager& manager, Quantity quantity, AlarmTable alarms, QString& text, QString& unit)
{
    switch (quantity) {
    case Quantity::Alarm:
        return UploadAlarm(manager, alarms, text);
    case Quantity::PrimaryValue:
        return UploadPrimaryValue(manager, text, unit);
    case Quantity::Output:
        return ReadFloatText(manager, kOutputRegister, text);
    case Quantity::Resistance:
    case Quantity::Millivolts:
    case Quantity::ColdJunction:
        return UploadMeasured(manager, quantity, text, unit);
    }
    // Reached only for a value outside the enumerators, which counts as a failed read.
    return false;
}

} // namespace LarchReadBacks
