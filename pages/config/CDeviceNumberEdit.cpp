#include "CDeviceNumberEdit.h"

#include "CrtNumber.h"

#include <algorithm>

namespace {

constexpr double kLargestDeviceNumber = 4294967295.0;

} // namespace

bool CDeviceNumberEdit::CheckValue()
{
    return CObjEditProcess::CheckValue()
           && CheckRange(kLargestDeviceNumber, 0.0, QStringLiteral("4294967295"), QStringLiteral("0"));
}

QString CDeviceNumberEdit::TextOf(quint32 number)
{
    return QString::number(number);
}

quint32 CDeviceNumberEdit::Number() const
{
    return static_cast<quint32>(std::clamp(CrtToDouble(valueText), 0.0, kLargestDeviceNumber));
}
