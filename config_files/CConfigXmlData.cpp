/*
 * A function-local static, built on first call and shared by every caller.
 */
#include "CConfigXmlData.h"

CConfigXmlData& ConfigData()
{
    static CConfigXmlData data;
    return data;
}
