/*
 * Reads a converter code and its separate sign byte from a Cedar device and makes them the signed
 * text that Upload puts in valueText.
 */
#include "CedarCodeReadBack.h"

#include "CCommManager.h"
#include "CedarCommands.h"

namespace {
constexpr quint8 kNegative = 1;
}

bool CedarCodeReadBack::Upload(CCommManager* manager)
{
    quint32 code = 0;
    quint8 sign = 0;
    // Both reads must succeed; after a failed read valueText keeps its old text.
    if (!manager->ReadCedarDword(m_codeAddress, CedarCommand::kReadDword, code)
        || !manager->ReadCedarByte(m_signAddress, CedarCommand::kReadByte, sign))
        return false;
    valueText = CodeText(code, sign);
    return true;
}

QString CedarCodeReadBack::CodeText(quint32 code, quint8 sign)
{
    const QString digits = QString::asprintf("%d", static_cast<qint32>(code));
    return sign == kNegative ? QLatin1Char('-') + digits : digits;
}
