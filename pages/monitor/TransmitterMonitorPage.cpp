/*
 * Lays out the rows shared by the transmitter monitor pages from a family's objects: seven
 * read-back values, then the upper and lower range points of the process value.
 */
#include "TransmitterMonitorPage.h"

void TransmitterMonitorPage::BuildRows(const ReadBacks& values, bool hasMillivolts, const SelectAllToggle& toggle,
                                       CSetObjProcess& upper, CSetObjProcess& lower)
{
    // The last field of a row turns it off when the family has no diagnosis object, or, for
    // millivolts and cold junction, when hasMillivolts is false.
    AddReadBackGroup(
        {
            {values.diagnosis, "GetValueDiagnosis", "诊断信息上传", "诊断状态", nullptr, values.diagnosis != nullptr},
            {values.alarm, "GetValueAlarm", "告警状态上传", "告警状态", nullptr},
            {values.processValue, "GetValuePV", "温度上传", "主变量", "℃"},
            {values.resistance, "GetValueRtd", "RTD上传", "测量阻值", "Ω"},
            {values.millivolts, "GetValueMV", "MV上传", "测量毫伏", "mV", hasMillivolts},
            {values.coldJunction, "GetValueCJC", "CJC上传", "冷端温度", "℃", hasMillivolts},
            {values.output, "GetValueOut", "输出上传", "输出电流", "mA"},
        },
        toggle);
    AddPointRows({
        {&upper, "CaliTemUpper", "量程上限校准", "量程上限", PointGrid(), true, "℃"},
        {&lower, "CaliTemLower", "量程下限校准", "量程下限", PointGrid(), true, "℃"},
    });
    // This runs only after every row exists, as the page layout requires.
    InitialiseSelections();
}
