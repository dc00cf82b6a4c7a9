#include "MonitorPass.h"

#include <cmath>

std::optional<double> ReadingValue(const QString& text)
{
    // QString::toDouble reads the C locale's format whatever the desktop's locale is, and
    // refuses trailing text, so "12.5mA" or "禁用" are not taken for numbers.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
