/*
 * Runs the closing step of a Cedar download. Each Download counts itself, then either makes the
 * data effective without asking or asks the user and sends make-effective or discard. The outcome
 * is reported in both languages as the ClosingStep entries say.
 */
#include "CCedarDownloadConfirm.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "Language.h"
#include "MessageSeam.h"

#include <QWidget>

namespace {

// Every closing command goes to this one register with a value of 0; only the command differs.
constexpr int kClosingRegister = 0;

constexpr char kNotAllEffectiveEnglish[] =
    "Not all data go into effect! Please re-download parameters and choose to go into effect";
constexpr char kNotAllEffectiveChinese[] = "数据未能全部生效！,请重新下载参数并选择生效";

// What the closing parameter sends for a decision, and what it tells the user after.
struct ClosingStep {
    int command;
    const char* successEnglish;  // null: nothing to tell
    const char* successChinese;
    const char* failureEnglish;
    const char* failureChinese;
};

// Used when the user is not asked: a success stays silent, but a failure still warns that not all
// data took effect.
constexpr ClosingStep kMakeEffectiveUnasked = {CedarCommand::kMakeEffective, nullptr, nullptr, kNotAllEffectiveEnglish,
                                               kNotAllEffectiveChinese};
constexpr ClosingStep kMakeEffective = {CedarCommand::kMakeEffective, "Data write effective！", "数据写入生效成功！",
                                        kNotAllEffectiveEnglish, kNotAllEffectiveChinese};
// A failed discard tells the user to disconnect the communication line and power the device up
// again.
constexpr ClosingStep kDiscard = {
    CedarCommand::kDiscard, "The downloaded data does not go into effect！", "所下载的数据没有生效！",
    "Fail to clear the downloaded data, please re-power after disconnect the communication！",
    "所下载的数据清除失败，请断开通讯线后重新上电！"};

void Inform(QWidget* owner, const char* english, const char* chinese)
{
    ShowMessage(owner, Tr(english, chinese), QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
}

bool RunClosingStep(CCommManager* manager, const ClosingStep& step, QWidget* owner)
{
    // The failure text is always shown; a success text only when the step has one.
    if (!CCedarDownloadConfirm::SendClosingCommand(manager, step.command)) {
        Inform(owner, step.failureEnglish, step.failureChinese);
        return false;
    }
    if (step.successEnglish)
        Inform(owner, step.successEnglish, step.successChinese);
    return true;
}

} // namespace

bool CCedarDownloadConfirm::Download(CCommManager* manager)
{
    // Counted before anything can fail, so Closings() changes whenever this step was reached,
    // whatever its result.
    ++m_closings;
    QWidget* owner = m_page.window();
    if (!AsksUser())
        return RunClosingStep(manager, kMakeEffectiveUnasked, owner);
    const MsgAnswer answer = ShowMessage(owner, QuestionText(), QStringLiteral("Info"), MsgButtons::YesNo, MsgIcon::Question);
    // Any answer other than Yes leads to kDiscard.
    return RunClosingStep(manager, answer == MsgAnswer::Yes ? kMakeEffective : kDiscard, owner);
}

bool CCedarDownloadConfirm::SendClosingCommand(CCommManager* manager, int command)
{
    return manager->WriteCedarDword(kClosingRegister, command, 0);
}

bool CCedarDownloadConfirm::EndUserRelease()
{
    // Any release name other than exactly "User" counts as not the end user's.
    return g_strRelease == QLatin1String("User");
}

QString CCedarDownloadConfirm::QuestionText()
{
    return Tr("Please confirm the downloaded data, and choose whether data go into effect", "请确认所下载数据，并选择是否数据生效");
}
