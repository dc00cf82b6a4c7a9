/*
 * Reads the converter code the device measures now and shows it, and on save writes the typed
 * whole number back at the same address. CurrentPlace is asked anew on each call, so an overriding
 * page can move the point between Calibrate and SaveValue.
 */
#include "RegularInputPoint.h"

#include "CCommManager.h"
#include "CrtNumber.h"
#include "DeviceWord.h"
#include "RegularCommands.h"

bool RegularInputPoint::Calibrate(CCommManager* manager)
{
    valueText.clear();
    ClearScreen();
    const Place place = CurrentPlace();
    int code = 0;
    if (!manager->ReadRegularParam(place.address, place.readCommand, code))
        return false;
    // A signed place shows the word as 16-bit two's complement, so 65535 shows as -1.
    return ShowValue(QString::asprintf("%d", place.isSigned ? SignedValueOfWord(code) : code));
}

bool RegularInputPoint::SaveValue(CCommManager* manager)
{
    return manager->WriteRegularParam(CurrentPlace().address, RegularCommand::kWrite,
                                      SignedDeviceWord(CrtToLong(valueText)));
}
