/*
 * Builds the Cedar read-back page. It has six float rows, two stored flash checksums read as
 * words, and the diagnosis switch read as a byte. Each Upload reads through the device manager. On
 * failure it returns false and leaves the shown text unchanged.
 */
#include "DebugCedarGetParaDlg.h"

#include "CCommManager.h"
#include "CedarCommands.h"

namespace {

constexpr int kDiagnosisSwitch = 98;

} // namespace

bool DebugCedarGetParaDlg::CObjFlashCRC::Upload(CCommManager* manager)
{
    quint16 checksum = 0;
    if (!manager->ReadCedarWord(m_address, CedarCommand::kReadWord, checksum))
        return false;
    // The checksum is unsigned, so 0xFFFF shows as 65535.
    valueText = QString::asprintf("%d", checksum);
    return true;
}

bool DebugCedarGetParaDlg::CObjDiagnoseSwitch::Upload(CCommManager* manager)
{
    quint8 state = 0;
    if (!manager->ReadCedarByte(kDiagnosisSwitch, CedarCommand::kReadByte, state))
        return false;
    // Any nonzero byte counts as switched on.
    valueText = state == 0 ? QStringLiteral("已关闭") : QStringLiteral("已打开");
    return true;
}

DebugCedarGetParaDlg::DebugCedarGetParaDlg(CCommManager* manager, QWidget* parent)
    : CMyDebugGetParaDlgST(manager, parent)
{
    // The order here is the order of the rows on the page.
    AddRows(AddDataGroup(), {
        {&resistance, "电阻标定值上传"},
        {&millivolt, "毫伏标定值上传"},
        {&current4mA, "电流4mA标定值上传"},
        {&current20mA, "电流20mA标定值上传"},
        {&master12V, "主机12V电源标定值上传"},
        {&master3V, "主机3.3V电源标定值上传"},
        {&masterFlashCRC, "主机flashCRC标定值上传"},
        {&slaveFlashCRC, "从机flashCRC标定值上传"},
        {&diagnoseSwitch, "诊断开关上传"},
    });
}
