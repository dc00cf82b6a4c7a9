#include "CedarPageFixture.h"

#include "ConfigDlg.h"
#include "DeviceEngine.h"
#include "DeviceFault.h"
#include "Language.h"

#include <QLabel>

#include <functional>

// A Cedar-protocol device (Cedar, Larch, Rowan) keeps what a download writes pending until
// the closing command. A download that stops on a failed transaction before its closing
// parameter must discard it: left pending, the next commit (a calibration save sends one)
// would make the half-written configuration effective without the question.

namespace {

constexpr int kAttempts = 3;  // the device manager's, before it gives up on a transaction

class FailedCedarDownload : public CedarPageFixture {
protected:
    // Spoils the next `replies` replies of the device, each answering with a wrong command.
    void SpoilReplies(int replies)
    {
        line->WithEngine([replies](DeviceEngine& engine) {
            QString error;
            EXPECT_TRUE(engine.SetFault({Fault::WrongEcho, 0, replies}, &error)) << error.toStdString();
        });
    }

    // The model's pages in a workspace, uploaded from the device, with a new device number
    // typed on the first page: the first thing the download writes.
    std::unique_ptr<ConfigDlg> UploadedWorkspace()
    {
        auto workspace = std::make_unique<ConfigDlg>(&manager);
        EXPECT_TRUE(workspace->BuildPages());
        EXPECT_TRUE(workspace->UploadAllPages());
        Enter(*workspace->Pages().first(), "DevID", QStringLiteral("77777"));
        return workspace;
    }

    // From the moment the status line names this page, the transactions of the device fail
    // `failing` times in a row.
    void FailWhenDownloading(ConfigDlg& workspace, const QString& pageStatus, int failing)
    {
        QObject::connect(&workspace, &ConfigDlg::statusChanged, &workspace, [this, pageStatus, failing](const QString& text) {
            if (text == pageStatus)
                SpoilReplies(failing * kAttempts);
        });
    }
};

// Records the messages as MessageRecorder does, and spoils the device's replies from the
// moment a question is answered.
class AnswerThenFail : public MessageRecorder {
public:
    explicit AnswerThenFail(std::function<void()> spoil) : m_spoil(std::move(spoil)) {}

protected:
    MsgAnswer NextAnswer(const QString& text, MsgButtons buttons) override
    {
        if (buttons == MsgButtons::YesNo)
            m_spoil();
        return MessageRecorder::NextAnswer(text, buttons);
    }

private:
    std::function<void()> m_spoil;
};

} // namespace

TEST_F(FailedCedarDownload, StopsBeforeTheClosingParameterAndDiscardsWhatItWrote)
{
    struct Case {
        Family family;
        const char* release;
        const char* language;
        const char* failingPage;  // the status line when the page's download starts
        int failing;              // transactions that fail from there: 2 fails the discard as well
        const char* status;
        QStringList messages;
    };
    const QStringList communicationFailure{"error|Communication failure"};
    const Case cases[] = {
        // The last page, before its closing parameter.
        {Family::Rowan, "Factory", "English", "Downloading Modbus......", 1,
         "Parameter Download Failed! The data written were discarded.", communicationFailure},
        // The user is never asked: the data are not all there.
        {Family::Rowan, "User", "Chinese", "正在下载输入输出......", 1, "参数下载失败！已写入的数据已清除。",
         {"error|通讯失败"}},
        {Family::Cedar, "Factory", "English", "Downloading input......", 1,
         "Parameter Download Failed! The data written were discarded.", communicationFailure},
        {Family::Larch, "User", "English", "Downloading Output......", 1,
         "Parameter Download Failed! The data written were discarded.", communicationFailure},
        {Family::Rowan, "Factory", "English", "Downloading Modbus......", 2,
         "Parameter Download Failed! The data written could not be discarded, please re-power the device after "
         "disconnecting the communication line!",
         communicationFailure + communicationFailure},
        {Family::Rowan, "Factory", "Chinese", "正在下载Modbus......", 2,
         "参数下载失败！已写入的数据清除失败，请断开通讯线后重新上电！", {"error|通讯失败", "error|通讯失败"}},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1 %2").arg(QString::fromUtf8(c.failingPage)).arg(c.failing);
        Start(c.family, QString::fromUtf8(c.release));
        g_strLanguage = QString::fromUtf8(c.language);
        auto workspace = UploadedWorkspace();
        const uint32_t deviceNumber = Effective(c.family == Family::Cedar ? 14 : 16, 4);
        FailWhenDownloading(*workspace, QString::fromUtf8(c.failingPage), c.failing);
        messages.Clear();
        ClearRequests();

        EXPECT_FALSE(workspace->DownloadAllPages()) << qPrintable(name);
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.status)) << qPrintable(name);
        EXPECT_EQ(messages.Texts(), c.messages) << qPrintable(name);
        EXPECT_EQ(RequestSummary().last(), QStringLiteral("92@0")) << qPrintable(name);
        EXPECT_EQ(RequestSummary().count(QStringLiteral("91@0")), 0) << qPrintable(name);
        // What was written never took effect, and no longer waits to.
        EXPECT_EQ(Effective(c.family == Family::Cedar ? 14 : 16, 4), deviceNumber) << qPrintable(name);
        if (c.failing == 1) {
            EXPECT_TRUE(Pending().empty()) << qPrintable(name);
        }
    }
}

// Once the closing parameter has run, the device holds the whole download and the user's
// decision: a closing command that fails is the closing parameter's to report, and nothing
// is discarded behind it.
TEST_F(FailedCedarDownload, AFailedClosingCommandIsNotFollowedByADiscard)
{
    Start(Family::Rowan, QStringLiteral("User"));
    auto workspace = UploadedWorkspace();
    AnswerThenFail answers([this] { SpoilReplies(kAttempts); });
    answers.QueueAnswers({MsgAnswer::Yes});
    ClearRequests();

    EXPECT_FALSE(workspace->DownloadAllPages());
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Failed!"));
    EXPECT_EQ(answers.Texts(),
              (QStringList{"Info|Please confirm the downloaded data, and choose whether data go into effect",
                           "error|Communication failure",
                           "Info|Not all data go into effect! Please re-download parameters and choose to go into effect"}));
    EXPECT_EQ(RequestSummary().count(QStringLiteral("92@0")), 0);
}
