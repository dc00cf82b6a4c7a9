/*
 * Moves an inspection date between the picker's text and one Cedar 32-bit register that packs it
 * as decimal digits.
 */
#include "CCedarDatePicker.h"

#include "CCommManager.h"
#include "CedarCommands.h"

CCedarDatePicker::CCedarDatePicker(int address, const DeviceDateRefusal& refusal) : m_address(address), m_refusal(refusal)
{
}

bool CCedarDatePicker::Upload(CCommManager* manager)
{
    quint32 packed = 0;
    if (!manager->ReadCedarDword(m_address, CedarCommand::kReadDword, packed))
        return false;
    // The year is the value divided by 10000, the month the next two decimal digits and the day
    // the last two. TakeDeviceDate then accepts or refuses the result by m_refusal.
    const DateParts date{static_cast<int>(packed / 10000), static_cast<int>(packed % 10000 / 100),
                         static_cast<int>(packed % 100)};
    return TakeDeviceDate(date, m_refusal);
}

bool CCedarDatePicker::Download(CCommManager* manager)
{
    const DateParts date = SplitDate(valueText);
    // Same packing in reverse, with the year, month and day that SplitDate takes from the value
    // text.
    const int packed = date.year * 10000 + date.month * 100 + date.day;
    return manager->WriteCedarDword(m_address, CedarCommand::kWriteDword, static_cast<quint32>(packed));
}
