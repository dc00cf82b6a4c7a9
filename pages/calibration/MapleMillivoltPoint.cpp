/*
 * Works out a Maple millivolt coefficient from the converter code the device reports and shows it,
 * so it can be checked against the model's mV limits and saved as a coefficient.
 */
#include "MapleMillivoltPoint.h"

#include "CCommManager.h"
#include "CalibrationLog.h"
#include "MapleClosing.h"

namespace {
constexpr int kMeasureMillivolts = 11;
constexpr double kFullCode = 65535;
constexpr double kReferenceScale = 100000;
} // namespace

MapleMillivoltPoint::MapleMillivoltPoint(int codeAddress, Store store)
    : MapleCoefficientPoint(store, {&SMapleZorvBlock::CaliLimitMVMax, &SMapleZorvBlock::CaliLimitMVMin}),
      m_codeAddress(codeAddress)
{
}

bool MapleMillivoltPoint::Calibrate(CCommManager* manager)
{
    quint8 high = 0;
    quint8 low = 0;
    // The closing command is sent only after the read succeeded.
    if (!manager->ReadRegularBytes(m_codeAddress, kMeasureMillivolts, &high, &low) || !SendMapleClosingCommand(*manager))
        return false;
    // The two bytes form the code high byte first: high 1 and low 2 give 258.
    const int code = high * 256 + low;
    if (code < kSmallestCode)
        return RefuseReading(QStringLiteral("标定值溢出，请检查mV输入信号！"));
    const double coefficient = kFullCode / code * kReferenceScale * Model().mVCoef;
    qCInfo(lcCalibration) << "millivolt coefficient from code" << code << "=" << coefficient;
    return ShowValue(QString::asprintf("%0.1f", coefficient));
}
