#include "CedarCodeReadBack.h"

#include "CCommManager.h"

namespace {
constexpr int kReadByte = 12;
constexpr int kReadDword = 32;
constexpr quint8 kNegative = 1;
}

bool CedarCodeReadBack::Upload(CCommManager* manager)
{
    quint32 code = 0;
    quint8 sign = 0;
    if (!manager->ReadCedarDword(m_codeAddress, kReadDword, code) || !manager->ReadCedarByte(m_signAddress, kReadByte, sign))
        return false;
    valueText = CodeText(code, sign);
    return true;
}

QString CedarCodeReadBack::CodeText(quint32 code, quint8 sign)
{
    const QString digits = QString::asprintf("%d", static_cast<qint32>(code));
    return sign == kNegative ? QLatin1Char('-') + digits : digits;
}
