/*
 * Tests the upload and download walks over the workspace's pages against the fixture's simulated
 * device registers. SetRegister and Register preset and read the registers, BreakRegister makes
 * one fail, and TraceTransfers appends one line per transfer to trace in the form
 * key|status|page|progress. A walk goes through the pages in order, stepping the bar once per
 * parameter (and once per table word when downloading), and ends with a completion status. A check
 * or a transfer failure stops the walk and restores the busy buttons. At gives the expected bar
 * value at each step, so the traces pin both order and progress.
 */
#include "CColorButton.h"
#include "CMyProgressCtrl.h"
#include "ConfigWorkspaceFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Progress steps of a walk over `total` parameters.
QString At(int steps, int total)
{
    // The bar range is split into equal integer steps: for six parameters 32768/6 truncates to
    // 5461, so At(3, 6) is 16383.
    return QString::number(steps * (32768 / total));
}

// Per-language status texts for one walk; tables is empty for uploads, which send no table.
struct WalkTexts {
    const char* language;
    const char* devInfoPage;  // status while the device-information page is walked
    const char* outputPage;
    const char* tables;
    const char* complete;
};

} // namespace

class ConfigTransfer : public ConfigWorkspaceFixture {};

TEST_F(ConfigTransfer, UploadWalksThePagesWithTheirStatusAndStepsForEveryParameter)
{
    const WalkTexts cases[] = {
        {"English", "UploadingDevice Information......", "UploadingOutput......", "", "Parameter Upload Complete!"},
        {"", "正在上传仪表信息......", "正在上传输出......", "", "上传参数完成"},
    };
    for (const WalkTexts& c : cases) {
        SetLanguage(c.language);
        Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
        // Registers 0x10, 0x11, 0x20 and 0x21 hold DevID, Damp, OutHigh and Mode, as the values
        // read back below show.
        SetRegister(0x10, 4660);
        SetRegister(0x11, 3);
        SetRegister(0x20, 20);
        SetRegister(0x21, 1);
        // Unticked parameters are not read, but the bar still steps for them.
        Parameter(0, "Damp").labelCheck->setChecked(false);
        trace.clear();
        // The trace is cleared before recording starts, so only this walk's lines are compared.
        TraceTransfers();

        workspace->OnUpload();

        // Six parameters on three pages; the page without parameters has no status of its own.
        const QString dev = QString::fromUtf8(c.devInfoPage) + QStringLiteral("|Device Information|");
        const QString out = QString::fromUtf8(c.outputPage) + QStringLiteral("|Output|");
        // Damp's step 1 is skipped but counted, so Tag is recorded at step 2, and DownloadConfirm
        // takes step 5.
        EXPECT_EQ(trace, (QStringList{"DevID|" + dev + At(0, 6), "Tag|" + dev + At(2, 6), "OutHigh|" + out + At(3, 6),
                                      "Mode|" + out + At(4, 6), "DownloadConfirm|" + out + At(5, 6)}))
            << c.language;
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.complete));
        EXPECT_EQ(workspace->Progress()->value(), CMyProgressCtrl::kMaximum);
        EXPECT_EQ(Edit(0, "DevID")->text(), QStringLiteral("4660"));
        // Damp stays empty because the unticked parameter was never read into a freshly rebuilt
        // page.
        EXPECT_EQ(Edit(0, "Damp")->text(), QString());
        EXPECT_EQ(Edit(2, "OutHigh")->text(), QStringLiteral("20"));
        EXPECT_EQ(Parameter(2, "Mode").comboCtrl->currentText(), QStringLiteral("乙"));
        EXPECT_TRUE(BusyButtonsEnabled());
        EXPECT_TRUE(messages.Messages().isEmpty());
    }
}

TEST_F(ConfigTransfer, DownloadChecksAndWritesEveryPageThenTheReferenceTables)
{
    const WalkTexts cases[] = {
        {"English", "Downloading Device Information......", "Downloading Output......", "Downloading Reference Table...",
         "Parameter Download Complete!"},
        {"", "正在下载仪表信息......", "正在下载输出......", "正在下载分度表...", "下载参数完成"},
    };
    for (const WalkTexts& c : cases) {
        SetLanguage(c.language);
        Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
        // 0x11 is preset to 7 so an unticked write would show, and the commit register is zeroed
        // so that the closing command's write can be seen.
        SetRegister(0x11, 7);
        SetRegister(TestFamilyPage::kCommitAddress, 0);
        Edit(0, "DevID")->setText(QStringLiteral("70"));
        Edit(0, "Damp")->setText(QStringLiteral("5"));
        Parameter(0, "Damp").labelCheck->setChecked(false);
        Edit(0, "Tag")->setText(QStringLiteral("T1"));
        Edit(2, "OutHigh")->setText(QStringLiteral("20"));
        Parameter(2, "Mode").comboCtrl->setCurrentIndex(1);
        // Three table words raise the total to nine steps; they follow the parameters as steps 6
        // to 8, under the output page.
        Page(2).table = {7, 8, 9};
        trace.clear();
        TraceTransfers();

        workspace->OnDownload();

        // Six parameters and three table words. The hidden closing parameter has no value
        // and still passes the checks and sends its command.
        const QString dev = QString::fromUtf8(c.devInfoPage) + QStringLiteral("|Device Information|");
        const QString out = QString::fromUtf8(c.outputPage) + QStringLiteral("|Output|");
        const QString table = QStringLiteral("table|") + QString::fromUtf8(c.tables) + QStringLiteral("|Output|");
        EXPECT_EQ(trace, (QStringList{"DevID|" + dev + At(0, 9), "Tag|" + dev + At(2, 9), "OutHigh|" + out + At(3, 9),
                                      "Mode|" + out + At(4, 9), "DownloadConfirm|" + out + At(5, 9),
                                      table + At(6, 9), table + At(7, 9), table + At(8, 9)}))
            << c.language;
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.complete));
        EXPECT_EQ(workspace->Progress()->value(), CMyProgressCtrl::kMaximum);
        EXPECT_EQ(Register(0x10), 70u);
        EXPECT_EQ(Register(0x11), 7u) << "unticked: not written";
        EXPECT_EQ(Register(0x20), 20u);
        EXPECT_EQ(Register(0x21), 1u);
        EXPECT_EQ(Register(TestFamilyPage::kCommitAddress), static_cast<uint32_t>(TestFamilyPage::kCommitValue));
        // The third table word lands two registers past the table's base address.
        EXPECT_EQ(Register(TestFamilyPage::kTableAddress + 2), 9u);
        EXPECT_EQ(Parameter(2, "DownloadConfirm").valueText, QString());
        // A written parameter shows its mark control afterwards.
        EXPECT_FALSE(Parameter(0, "DevID").markCtrl->isHidden());
        EXPECT_TRUE(BusyButtonsEnabled());
        EXPECT_TRUE(messages.Messages().isEmpty());
    }
}

TEST_F(ConfigTransfer, AFailingPageStopsTheWalkWithTheFailureStatus)
{
    struct Case {
        const char* language;
        bool upload;
        const char* failed;
        const char* communication;
    };
    const Case cases[] = {
        {"English", true, "Parameter Upload Failed！", "error|Communication failure"},
        {"", true, "参数上传失败！", "error|通讯失败"},
        {"English", false, "Parameter Download Failed!", "error|Communication failure"},
        {"", false, "参数下载失败！", "error|通讯失败"},
    };
    // Set once before the loop; each row expects the OutHigh register to still fail after its
    // Rebuild.
    BreakRegister(0x20);
    for (const Case& c : cases) {
        SetLanguage(c.language);
        Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
        for (const char* key : {"DevID", "Damp", "Tag", "OutHigh"})
            Edit(key[0] == 'O' ? 2 : 0, key)->setText(QStringLiteral("1"));
        // One table word makes the download total seven steps, against six for the upload.
        Page(2).table = {1};
        messages.Clear();
        trace.clear();
        TraceTransfers();
        QStringList keys;
        // The commit register must keep its value, since the walk stops before the closing
        // parameter is reached.
        const int before = Register(TestFamilyPage::kCommitAddress);

        c.upload ? workspace->OnUpload() : workspace->OnDownload();

        // Only the key field of each trace line is compared; Damp appears here because it is
        // ticked.
        for (const QString& line : std::as_const(trace))
            keys << line.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(keys, (QStringList{"DevID", "Damp", "Tag", "OutHigh"})) << "later parameters and pages are left";
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.failed));
        // The bar keeps the value of the failing step: 3 × 5461 = 16383 for upload, 3 × 4681 =
        // 14043 for download.
        EXPECT_EQ(workspace->Progress()->value(), 3 * (32768 / (c.upload ? 6 : 7))) << "the bar stays where it was";
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.communication)});
        EXPECT_EQ(Register(TestFamilyPage::kCommitAddress), static_cast<uint32_t>(before));
        // The page of the failing parameter is the one left showing.
        EXPECT_EQ(ShownPage(), QStringLiteral("Output"));
        EXPECT_TRUE(BusyButtonsEnabled());
    }
}

TEST_F(ConfigTransfer, ARefusedValueShowsItsPageAloneAndNothingIsSent)
{
    for (const char* key : {"DevID", "Damp", "Tag", "OutHigh"})
        Edit(key[0] == 'O' ? 2 : 0, key)->setText(QStringLiteral("1"));
    // OutHigh is set and then cleared, so only that value is refused.
    Edit(2, "OutHigh")->clear();
    TraceTransfers();

    workspace->OnDownload();

    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|Upper limit of outputCan Not Be Null！")});
    EXPECT_TRUE(trace.isEmpty()) << "nothing is written when a check fails";
    EXPECT_EQ(ShownPage(), QStringLiteral("Output"));
    // A refusal before any transfer leaves the status line unchanged.
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Please Upload Parameters"));
    EXPECT_TRUE(BusyButtonsEnabled());

    // The page with the refused value is shown even when a later page is showing.
    messages.Clear();
    Edit(2, "OutHigh")->setText(QStringLiteral("1"));
    Edit(0, "Damp")->clear();
    // The check by itself produces the refusal message and switches the view back to page 0.
    EXPECT_FALSE(workspace->CheckAllPages());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|DampingCan Not Be Null！")});
    EXPECT_EQ(ShownPage(), QStringLiteral("Device Information"));

    // Unticked parameters are not checked.
    Parameter(0, "Damp").labelCheck->setChecked(false);
    EXPECT_TRUE(workspace->CheckAllPages());
}

TEST_F(ConfigTransfer, WithoutPagesTheWalksCompleteAtOnce)
{
    // None of these names gives a page, so both walks have nothing to step through.
    Rebuild("InputInfo_Cedar", "Nothing", "");
    EXPECT_TRUE(workspace->UploadAllPages());
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Upload Complete!"));
    EXPECT_TRUE(workspace->DownloadAllPages());
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    // Even with no steps, the bar ends at its maximum.
    EXPECT_EQ(workspace->Progress()->value(), CMyProgressCtrl::kMaximum);
}
