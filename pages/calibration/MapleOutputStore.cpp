/*
 * Picks the register pairs for each output's 4 mA and 20 mA values, reading the current model's
 * MCU and channel layout at every call.
 */
#include "MapleOutputStore.h"

#include "CConfigXmlData.h"

MapleOutputStore MapleOutputStore::FirstOutput()
{
    const SMapleZorvBlock& maple = ConfigData().currentModel.SMapleZorv;
    const bool singleOutputAducm =
        maple.solutionMCU == QLatin1String("Aducm361") && maple.numOfCH == QLatin1String("1In1Out");
    return {singleOutputAducm ? SecondOutput().at4mA : 320, 322};
}

MapleOutputStore MapleOutputStore::SecondOutput()
{
    return {288, 290};
}
