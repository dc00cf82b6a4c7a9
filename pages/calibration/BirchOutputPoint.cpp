/*
 * Maps a Birch output channel and its point description onto the two Regular places that a
 * BirchPoint picks between by unit label.
 */
#include "BirchOutputPoint.h"

namespace {

constexpr int kDriveChannel1 = 6;  // 6 to 9 drive output 1 to 4
constexpr double kThousandths = 1000.0;

RegularOutputPoint::Place PlaceOf(int channel, int address, int driveCode)
{
    // Channel 3 gives command 6 + 3 - 1 = 8; the two places share the channel's command and differ
    // only in register and code.
    return {address, kDriveChannel1 + channel - 1, driveCode, kThousandths, true};
}

} // namespace

BirchOutputPoint::BirchOutputPoint(int channel, const Point& point, ByPointKind<CaliLimitPair> limits)
    : BirchPoint({PlaceOf(channel, point.currentAddress, point.currentCode),
                  PlaceOf(channel, point.voltageAddress, point.voltageCode)},
                 std::move(limits))
{
}
