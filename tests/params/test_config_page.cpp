/*
 * Tests the configuration page base through TestConfigPage, which exposes AddObject. The fixture
 * builds FakeParam objects with edit box, tick box and mark, registers them, ticks every box and
 * hands the page info back with the fixture's tree and progress bar. Each test then drives
 * DownloadAll, UploadAll, CheckAll, RefreshTreeItem or key presses and compares the recorded
 * device calls, widget states, progress value and MessageRecorder texts, which read as kind and
 * text joined by a bar.
 */
#include "CColorButton.h"
#include "CMyProgressCtrl.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "ParamFakes.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A configuration page with `count` edit parameters "P0".."Pn", each with a tick box and a
// mark, inside the workspace's tree and progress bar.
class ConfigPageFixture : public ::testing::Test {
protected:
    // The widgets are children of the page while params owns the FakeParam objects; deviceValue
    // (i*10) is what an upload shows and valueText (v<i>) is what a download leaves in the edit
    // box.
    void Build(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto param = std::make_unique<FakeParam>(calls, QStringLiteral("P%1").arg(i));
            param->nameChinese = QStringLiteral("参数%1").arg(i);
            param->nameEnglish = QStringLiteral("Param%1").arg(i);
            param->editCtrl = new QLineEdit(&page);
            param->labelCheck = new CColorButton(&page);
            param->markCtrl = new QLabel(QStringLiteral("√"), &page);
            param->deviceValue = QStringLiteral("%1").arg(i * 10);
            param->valueText = QStringLiteral("v%1").arg(i);
            page.AddObject(*param);
            params.push_back(std::move(param));
        }
        page.CheckAllBoxes(true);
        // The info is read and written back so the page registers the fixture's tree and progress
        // bar, which the tests then inspect.
        PageInfo info;
        page.GetPageInfo(info);
        page.SetPageInfo(info, &tree, &progress);
    }

    MessageRecorder messages;
    QStringList calls;
    QTreeWidget tree;
    CMyProgressCtrl progress;
    TestConfigPage page{FakeManager()};
    std::vector<std::unique_ptr<FakeParam>> params;
};

} // namespace

TEST_F(ConfigPageFixture, DownloadStepsForEveryParameterAndWritesTheTickedOnes)
{
    Build(5);
    params[1]->labelCheck->setChecked(false);
    params[3]->labelCheck->setChecked(false);
    progress.StartProgress(5);

    EXPECT_TRUE(page.DownloadAll());
    EXPECT_EQ(calls, (QStringList{"download P0", "download P2", "download P4"}));
    // The bar steps for every parameter, ticked or not: 32768 / 5 = 6553, and five steps give
    // 32765.
    EXPECT_EQ(progress.value(), 5 * (32768 / 5));
    EXPECT_EQ(params[0]->seenManager, FakeManager());
    // Downloaded parameters keep a visible mark and show their valueText; unticked ones are never
    // written, so their edit boxes stay empty.
    for (int i : {0, 2, 4}) {
        EXPECT_FALSE(params[i]->markCtrl->isHidden()) << i;
        EXPECT_EQ(params[i]->editCtrl->text(), QStringLiteral("v%1").arg(i));
    }
    for (int i : {1, 3})
        EXPECT_EQ(params[i]->editCtrl->text(), QString()) << i;
}

TEST_F(ConfigPageFixture, AFailingParameterStopsTheWalk)
{
    Build(4);
    params[2]->failDownload = true;
    for (auto& param : params)
        param->ShowMark(false);
    progress.StartProgress(4);

    EXPECT_FALSE(page.DownloadAll());
    EXPECT_EQ(calls, (QStringList{"download P0", "download P1", "download P2"}));
    // Only the two successful downloads step the bar, 2 × 8192 = 16384; P3 is never tried.
    EXPECT_EQ(progress.value(), 2 * (32768 / 4));
    // A successful download shows the mark, while the failed one leaves the mark hidden as it was
    // set above.
    EXPECT_FALSE(params[1]->markCtrl->isHidden());
    EXPECT_TRUE(params[2]->markCtrl->isHidden());

    // Upload stops the same way at its first failure, so P2 and P3 are never read.
    calls.clear();
    params[1]->failUpload = true;
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(calls, (QStringList{"upload P0", "upload P1"}));
}

TEST_F(ConfigPageFixture, UploadShowsValuesAndHidesMarks)
{
    Build(3);
    params[1]->labelCheck->setChecked(false);
    for (auto& param : params)
        param->ShowMark(true);
    progress.StartProgress(3);

    EXPECT_TRUE(page.UploadAll());
    EXPECT_EQ(calls, (QStringList{"upload P0", "upload P2"}));
    EXPECT_EQ(params[2]->editCtrl->text(), QStringLiteral("20"));
    // A successful upload puts the device value into the edit box (P2 reads 20) and hides the
    // mark; unticked P1 keeps its mark.
    EXPECT_TRUE(params[0]->markCtrl->isHidden());
    EXPECT_FALSE(params[1]->markCtrl->isHidden());
    // 32768 / 3 = 10922, and three steps give 32766, counting the unticked P1 too.
    EXPECT_EQ(progress.value(), 3 * (32768 / 3));
}

TEST_F(ConfigPageFixture, CheckStopsAtTheFirstRefusedValueWhichKeepsItsMark)
{
    Build(3);
    for (auto& param : params) {
        param->editCtrl->setText(QStringLiteral("1"));
        param->ShowMark(true);
    }
    // Both P1 and P2 are empty but only P1 is reported: CheckAll stops at the first refusal, and
    // with no language set the message uses the Chinese name.
    params[1]->editCtrl->clear();
    params[2]->editCtrl->clear();

    EXPECT_FALSE(page.CheckAll());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|参数1不得为空！")});
    EXPECT_TRUE(params[0]->markCtrl->isHidden());
    EXPECT_FALSE(params[1]->markCtrl->isHidden());
    EXPECT_FALSE(params[2]->markCtrl->isHidden());
    // The accepted value was copied from the edit box into valueText, and its mark was hidden.
    EXPECT_EQ(params[0]->valueText, QStringLiteral("1"));

    // Unticked parameters are not checked at all.
    params[1]->labelCheck->setChecked(false);
    params[2]->labelCheck->setChecked(false);
    EXPECT_TRUE(page.CheckAll());
    // After the rerun P2's mark is hidden even though it is unticked.
    EXPECT_TRUE(params[2]->markCtrl->isHidden());
}

TEST_F(ConfigPageFixture, HiddenClosingParameterWithoutValueDoesNotBlockChecksOrDownloads)
{
    Build(1);
    params[0]->editCtrl->setText(QStringLiteral("1"));
    FakeParam voidHide(calls, QStringLiteral("DownloadConfirm"));
    voidHide.nameChinese = QStringLiteral("voidHide");
    FakeParam blank(calls, QStringLiteral("DownloadConfirm"));
    blank.nameChinese = QString();
    blank.nameEnglish = QStringLiteral(" ");
    // Appended straight to the object list with no edit box or tick box; one has the voidHide
    // caption, the other no Chinese name and a blank English one.
    page.pageInfo.objects << &voidHide << &blank;

    EXPECT_TRUE(page.CheckAll());
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_TRUE(page.DownloadAll());
    // Both are downloaded after P0 even though they have no tick box.
    EXPECT_EQ(calls, (QStringList{"download P0", "download DownloadConfirm", "download DownloadConfirm"}));

    // A visible parameter with the same caption and no value is still refused.
    FakeParam visible(calls, QStringLiteral("Visible"));
    // Same caption as voidHide but with an empty edit box and another key, and this one is
    // refused.
    visible.nameChinese = QStringLiteral("voidHide");
    visible.editCtrl = new QLineEdit(&page);
    page.pageInfo.objects << &visible;
    EXPECT_FALSE(page.CheckAll());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|voidHide不得为空！")});
}

TEST_F(ConfigPageFixture, TreeTextAndTickBoxCaptionsFollowTheLanguage)
{
    LanguageScope english("English");
    Build(2);
    params[1]->treeItem = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Param1")});
    params[1]->unitCtrl = new QLabel(QStringLiteral("s"), &page);
    params[1]->editCtrl->setText(QStringLiteral("5"));
    page.RefreshTreeItem(QStringLiteral("P1"));
    // The tree text joins the English name, " : ", the edit text and the unit text, giving Param1
    // : 5s.
    EXPECT_EQ(params[1]->treeItem->text(0), QStringLiteral("Param1 : 5s"));
    page.RefreshTreeItem(QStringLiteral("P0"));  // no tree node: nothing to do
    page.RefreshTreeItem(QStringLiteral("none"));

    // Tick-box captions are set when the page is shown: the English name under English, the
    // Chinese name once the language is cleared.
    page.show();
    EXPECT_EQ(params[0]->labelCheck->text(), QStringLiteral("Param0"));
    page.hide();
    g_strLanguage.clear();
    page.show();
    EXPECT_EQ(params[0]->labelCheck->text(), QStringLiteral("参数0"));

    page.CheckAllBoxes(false);
    EXPECT_FALSE(params[0]->labelCheck->isChecked());
    EXPECT_FALSE(params[1]->labelCheck->isChecked());
}

TEST_F(ConfigPageFixture, EnterAndEscapeDoNothingOnAConfigurationPage)
{
    Build(1);
    QDialog mainWindow;
    auto* layout = new QVBoxLayout(&mainWindow);
    page.setParent(&mainWindow);
    layout->addWidget(&page);
    auto* defaultButton = new QPushButton(QStringLiteral("OK"), &mainWindow);
    defaultButton->setDefault(true);
    layout->addWidget(defaultButton);
    QSignalSpy clicked(defaultButton, &QPushButton::clicked);
    mainWindow.show();
    params[0]->editCtrl->setFocus();

    // Each key goes to both the edit box and the tick box; afterwards the dialog must still be
    // open with result 0 and its default button never clicked.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(params[0]->editCtrl, key);
        QTest::keyClick(params[0]->labelCheck, key);
    }
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(mainWindow.result(), 0);
    EXPECT_EQ(clicked.count(), 0);
    // Detaches the page before mainWindow is destroyed, since the dialog would otherwise delete
    // the fixture-owned page as its child.
    page.setParent(nullptr);
}
