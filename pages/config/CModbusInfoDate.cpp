/*
 * Reads an inspection date as three input-register words, taken as year, month and day, and passes
 * it to the base's refusal rules.
 */
#include "CModbusInfoDate.h"

namespace {
constexpr int kDateWords = 3;
}

CModbusInfoDate::CModbusInfoDate(const ModbusLink& link, int address, const DeviceDateRefusal& refusal)
    : m_register(link, address, ModbusFunction::kReadInput), m_refusal(refusal)
{
}

bool CModbusInfoDate::Upload(CCommManager* manager)
{
    QList<quint16> words;
    if (!m_register.ReadWords(*manager, kDateWords, words))
        return false;
    // value() gives 0 for a word the list lacks, so a short reply becomes zero fields instead of
    // an out-of-range access.
    return TakeDeviceDate({words.value(0), words.value(1), words.value(2)}, m_refusal);
}
