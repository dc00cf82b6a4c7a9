/*
 * Reads one calibration word with command 2 and formats it with the row's scale.
 */
#include "RegularReadBack.h"

#include "CCommManager.h"
#include "RegularCommands.h"

bool RegularReadBack::Upload(CCommManager* manager)
{
    const std::optional<RegularWordRead> read = ReadNow();
    // No read means the row does not apply, and that counts as success.
    if (!read) {
        valueText = NotApplicableText();
        return true;
    }
    int word = 0;
    // On failure the previous text stays.
    if (!manager->ReadRegularParam(read->address, RegularCommand::kRead, word))
        return false;
    valueText = WordText(static_cast<quint16>(word), read->scale);
    return true;
}

QString NotApplicableText()
{
    return QStringLiteral("禁用");
}
