/*
 * Drives the output with the place's command and code. On save, it turns the typed value into a
 * device word and writes that word with the write command at the place's address, which is asked
 * anew on each call.
 */
#include "RegularOutputPoint.h"

#include "CCommManager.h"
#include "CrtNumber.h"
#include "DeviceWord.h"
#include "RegularCommands.h"

#include <QLineEdit>

bool RegularOutputPoint::Calibrate(CCommManager* manager)
{
    valueText.clear();
    ClearScreen();
    const Place place = CurrentPlace();
    if (!manager->WriteRegularParam(place.address, place.driveCommand, place.driveCode))
        return false;
    if (place.focusAfterDrive && valueEdit)
        valueEdit->setFocus();
    return true;
}

bool RegularOutputPoint::SaveValue(CCommManager* manager)
{
    return manager->WriteRegularParam(CurrentPlace().address, RegularCommand::kWrite, DeviceWordOf(valueText));
}

int RegularOutputPoint::DeviceWordOf(const QString& text) const
{
    // For example, 20.012 mA × 1000 gives 20012, and −9.9 V × 2500 gives −24750, which goes out as
    // 65536 − 24750 = 40786.
    return SignedDeviceWord(DeviceWordFromScaled(CrtToDouble(text) * CurrentPlace().factor));
}
