/*
 * Reads a code word and turns it into text with the decoder that the factory functions pair with
 * each register.
 */
#include "CedarStateReadBack.h"

#include "CCommManager.h"
#include "CedarCommands.h"

namespace {

constexpr int kAlarmCode = 164;
constexpr int kDiagnosisCode = 166;

} // namespace

CedarStateReadBack::State CedarStateReadBack::Diagnosis()
{
    return {kDiagnosisCode, &DiagnosisText};
}

CedarStateReadBack::State CedarStateReadBack::Alarm(AlarmTable table)
{
    if (table == AlarmTable::Monitor)
        return {kAlarmCode, [](uint16_t code) { return AlarmText(code, AlarmTable::Monitor); }};
    return {kAlarmCode, [](uint16_t code) { return AlarmText(code, AlarmTable::Calibration); }};
}

bool CedarStateReadBack::Upload(CCommManager* manager)
{
    quint16 code = 0;
    if (!manager->ReadCedarWord(m_address, CedarCommand::kReadWord, code))
        return false;
    valueText = m_decode(code);
    return true;
}
