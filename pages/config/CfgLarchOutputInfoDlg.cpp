/*
 * Gives the Cedar output page the Larch registers and current limits, then appends two closing
 * steps: a hidden password parameter and the download confirmation. In a Factory release, the
 * password step writes the model's two password bytes to their registers and then sends the
 * make-effective command. In any other release it succeeds without touching the device. Whether
 * the confirmation asks the user is decided by the end-user release check.
 */
#include "CfgLarchOutputInfoDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CedarCommands.h"
#include "Language.h"
#include "WriteJournal.h"

namespace {

const CfgCedarOutputInfoDlg::Layout kLarchLayout = {
    .dampRegister = 72,
    .dampChinese = "阻尼系数应为在0～10之间",
    .outHighEnglish = "Output upper limit",
    .outHigh = {100, 8.0f, 23.5f, "Output upper limit current shall within 8～23.500mA", "输出上限电流应在8～23.500mA内"},
    .outLowEnglish = "Output lower limit",
    .outLow = {104, 3.5f, 16.0f, "Output lower limit current shall within 3.5～16.000mA", "输出下限电流应在3.5～16.000mA内"},
    .outMax = {64, 8.0f, 23.5f, "Upper limit alarm current shall within 8～23.5mA", "上限告警电流应在8～23.5mA内"},
    .outMin = {68, 3.0f, 16.0f, "Lower limit alarm current shall within 3～16mA", "下限告警电流应在3～16mA内"},
    .outBreak = {52, 3.0f, 23.5f, "Disconnection alarm current shall within 3～23.5mA", "断线告警电流应在3～23.5mA内"},
    .outShort = {48, 3.0f, 23.5f, "Short circuit alarm current shall within3～23.5mA", "短路告警电流应在3～23.5mA内"},
    .inversionRegister = 124,
    .outputGain = {56, 0.1f, 4.0f, "Output gain shall within 0.1～4", "输出增益应在0.1～4内"},
    .highBelowLowEnglish = "Input upper limit shall not be less than input upper limit！",
    .confirmChinese = "voidHide",
};

constexpr int kFirstPasswordRegister = 130;
constexpr int kSecondPasswordRegister = 131;

bool IsFactory()
{
    // The release name must match exactly; any other name counts as not factory.
    return g_strRelease == QLatin1String("Factory");
}

} // namespace

CfgLarchOutputInfoDlg::CfgLarchOutputInfoDlg(CCommManager* manager, QWidget* parent)
    : CfgCedarOutputInfoDlg(manager, kLarchLayout, parent)
{
    // Hidden, so the user edits no row for it; its names carry only the key.
    AddHidden(m_downloadPassword, {"DownloadPassword", "voidHide", " "});
    AddDownloadConfirm();
}

bool CfgLarchOutputInfoDlg::AsksForConfirmation() const
{
    return CCedarDownloadConfirm::EndUserRelease();
}

bool CfgLarchOutputInfoDlg::CObjDownloadPassword::Download(CCommManager* manager)
{
    // Outside the factory nothing is written, and the step reports success so the download goes
    // on.
    if (!IsFactory())
        return true;
    const SCedarBlock& cedar = ConfigData().currentModel.SCedar;
    // The device takes the password bytes but never lets them be read.
    const WriteJournal::UnreadableScope passwords(manager->Journal());
    // The && chain stops at the first failed write. The make-effective command is therefore sent
    // only after both bytes were accepted, and a failure returns false.
    return manager->WriteCedarByte(kFirstPasswordRegister, CedarCommand::kWriteByte, cedar.PasswordAA)
           && manager->WriteCedarByte(kSecondPasswordRegister, CedarCommand::kWriteByte, cedar.Password55)
           && manager->WriteCedarDword(0, CedarCommand::kMakeEffective, 0);
}
