#include "MapleCalibrationPoint.h"

#include "CConfigXmlData.h"
#include "CrtNumber.h"
#include "DeviceWord.h"
#include "Language.h"


const SMapleZorvBlock& MapleCalibrationPoint::Model()
{
    return ConfigData().currentModel.SMapleZorv;
}

bool MapleCalibrationPoint::IsAducm361()
{
    return Model().solutionMCU == QLatin1String("Aducm361");
}

std::optional<qint64> MapleCalibrationPoint::StorableValue(double scale, qint64 factor, qint64 largest) const
{
    const double scaled = CrtToDouble(valueText) * scale;
    // Written as "inside" so that a text reading as NaN is refused too.
    if (scaled >= 0 && scaled < static_cast<double>(largest) + 1) {
        // A typed decimal keeps its last digit (1.005 x 1000 is 1004.99999... in binary).
        const qint64 value = static_cast<qint64>(TruncateScaled(scaled)) * factor;
        if (value <= largest)
            return value;
    }
    RefuseReading(IsEnglish()
                      ? QStringLiteral("%1 cannot be stored in the device (0~%2), please re-calibrate")
                            .arg(valueText.trimmed())
                            .arg(largest)
                      : QStringLiteral("%1的值%2超出仪表可保存的范围（0～%3），请重新标定")
                            .arg(captionChinese, valueText.trimmed())
                            .arg(largest));
    return std::nullopt;
}
