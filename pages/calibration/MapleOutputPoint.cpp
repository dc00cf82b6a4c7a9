/*
 * Drives a Maple output to the converter code for its point and supply, then stores what the
 * technician typed as a µA word scaled by the range combo's item. Calibrate has to run first so
 * the output is driven. SaveValue writes the stored word and only then sends the Maple closing
 * command. Range() is shared by the save and the limit check, so both tables are indexed by the
 * same item.
 */
#include "MapleOutputPoint.h"

#include "CCommManager.h"
#include "MapleClosing.h"
#include "RegularCommands.h"

#include <QComboBox>
#include <QLineEdit>

#include <iterator>

namespace {

// The command the drive code is written with; the measured value is stored with kWrite instead.
constexpr int kDriveCode = 12;
constexpr double kMicroampsPerUnit = 1000;
// The bound handed to StorableValue, which is the largest value one word can hold.
constexpr qint64 kWordMax = 65535;

// By range item: what a typed unit is in the 4 to 20 mA scale, and what the limits are in
// the typed unit.
constexpr qint64 kStoredFactor[] = {1, 4, 2};
// Runs parallel to kStoredFactor, so both tables need the same three entries because Range()
// checks only the first one's size.
constexpr double kLimitFactor[] = {1, 0.25, 0.5};

} // namespace

MapleOutputPoint::MapleOutputPoint(Point point, int address)
    : MapleCalibrationPoint(point == Point::At4mA
                                ? CaliLimitPair(&SMapleZorvBlock::CaliLimit4mAMax, &SMapleZorvBlock::CaliLimit4mAMin)
                                : CaliLimitPair(&SMapleZorvBlock::CaliLimit20mAMax, &SMapleZorvBlock::CaliLimit20mAMin)),
      m_point(point),
      m_address(address)
{
}

// There are four codes in all, and a loop-powered supply needs the higher code at both points.
int MapleOutputPoint::DriveCode(Point point, bool loopPowered)
{
    if (point == Point::At4mA)
        return loopPowered ? 2530 : 2080;
    return loopPowered ? 12560 : 10500;
}

bool MapleOutputPoint::Calibrate(CCommManager* manager)
{
    valueText.clear();
    ClearScreen();
    // Only the exact text "Looppower" counts as loop powered; any other text, an empty one
    // included, picks the lower codes.
    const bool loopPowered = Model().isLoopPower == QLatin1String("Looppower");
    // A failed drive returns before the focus moves, and the value and screen have already been
    // cleared.
    if (!manager->WriteRegularParam(m_address, kDriveCode, DriveCode(m_point, loopPowered)))
        return false;
    if (valueEdit)
        valueEdit->setFocus();
    return true;
}

bool MapleOutputPoint::SaveValue(CCommManager* manager)
{
    // Passes 1000 µA per unit and the range factor (1, 4 or 2); an empty result means nothing is
    // written and no closing is sent.
    const std::optional<qint64> stored = StorableValue(kMicroampsPerUnit, kStoredFactor[Range()], kWordMax);
    // The && order sends the closing command only after a successful store.
    return stored && manager->WriteRegularParam(StoreAddress(), RegularCommand::kWrite, static_cast<int>(*stored))
           && SendMapleClosingCommand(*manager);
}

bool MapleOutputPoint::CheckCaliLimit()
{
    return CheckCaliLimitScaled(kLimitFactor[Range()]);
}

int MapleOutputPoint::Range() const
{
    const int item = selectorCtrl ? selectorCtrl->currentIndex() : 0;
    // An item outside the tables, such as -1 from an empty combo, falls back to 0, so neither
    // three-entry table is read out of range.
    return item >= 0 && item < static_cast<int>(std::size(kStoredFactor)) ? item : 0;
}
