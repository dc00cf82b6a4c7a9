/*
 * Saves a Maple coefficient point. StorableValue checks the scaled value against the largest
 * number the two parts can carry. The parts then go to the pair's two addresses as
 * MapleWordPairAddresses places them for the MCU, with the high part sent as a byte or as a word.
 */
#include "MapleCoefficientPoint.h"

#include "CCommManager.h"
#include "CalibrationLog.h"
#include "MapleTwoWords.h"
#include "RegularCommands.h"

namespace {

constexpr qint64 kWordMax = 65535;
constexpr qint64 kByteMax = 255;

// The largest value whose parts fit: high part at most `highMax`, low part below 65535.
constexpr qint64 LargestWithHighPart(qint64 highMax)
{
    // With highMax 255 this is 255*65535 + 65534 = 16776959.
    return highMax * kWordMax + kWordMax - 1;
}

} // namespace

bool MapleCoefficientPoint::SaveValue(CCommManager* manager)
{
    const std::optional<qint64> value =
        StorableValue(m_store.scale, 1, LargestWithHighPart(m_store.highPartAsByte ? kByteMax : kWordMax));
    if (!value)
        return false;
    const MapleWordParts parts = SplitIntoMapleWords(*value);
    const MapleWordAddresses addresses = MapleWordPairAddresses(m_store.pairAddress, IsAducm361());
    qCInfo(lcCalibration) << keyName << "stores" << *value << "as" << parts.high << parts.low;
    const auto writeHigh = [&] {
        if (m_store.highPartAsByte)
            return manager->WriteRegularBytes(addresses.high, RegularCommand::kWrite, 0,
                                              static_cast<quint8>(parts.high));
        return manager->WriteRegularParam(addresses.high, RegularCommand::kWrite, static_cast<int>(parts.high));
    };
    const auto writeLow = [&] {
        return manager->WriteRegularParam(addresses.low, RegularCommand::kWrite, static_cast<int>(parts.low));
    };
    // The part at the lower address is always written first.
    return addresses.high < addresses.low ? writeHigh() && writeLow() : writeLow() && writeHigh();
}
