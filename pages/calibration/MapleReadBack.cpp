/*
 * Lets a quantity the model lacks show a fixed text and report success without a device
 * transaction.
 */
#include "MapleReadBack.h"

bool MapleReadBack::Upload(CCommManager* manager)
{
    if (!Applies()) {
        valueText = NotApplicableText();
        return true;
    }
    return Read(*manager);
}

QString MapleReadBack::NotApplicableText()
{
    return QStringLiteral("禁用");
}
