/*
 * Tests the configuration workspace that ConfigWorkspaceFixture builds. They cover captions that
 * follow the chosen language, the pages that a model's column names produce and their tree
 * branches, which page a tree selection shows, lookup of a parameter by key, the select toggle,
 * when the Default button appears, and which keys reach an enclosing tab strip. Most tests call
 * SetLanguage first and Rebuild second, because the pages and their captions are made at build
 * time. The anonymous helpers reduce tree nodes to their first-column captions, so a whole branch
 * can be compared as one list.
 */
#include "CColorButton.h"
#include "CMyTabCtrl.h"
#include "ConfigWorkspaceFixture.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// Reads column 0 of each direct child in order and does not descend, so a branch compares as a
// flat list and a node with no children gives an empty list.
QStringList Texts(const QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}

QStringList TopLevelTexts(const QTreeWidget& tree)
{
    // The top-level items are the children of the invisible root, so the same child walk serves
    // for them.
    return Texts(tree.invisibleRootItem());
}

} // namespace

// An empty subclass that only gives these TEST_F cases their own suite name over the shared
// fixture.
class ConfigPages : public ConfigWorkspaceFixture {};

TEST_F(ConfigPages, CaptionsFollowTheLanguage)
{
    // Each row pairs a language name with the captions expected under it; the empty name picks the
    // second language table, as the second row's expectations show.
    struct Case {
        const char* language;
        QStringList buttons;  // Save, Open, Select, Upload, Download, Default
        const char* title;
        const char* status;
    };
    const Case cases[] = {
        {"English", {"Save File", "Open File", "Select None", "Upload", "Download", "Default"}, "Instrument Parameters",
         "Please Upload Instrument Parameters"},
        {"", {"保存文件", "打开文件", "全不选", "上传参数", "下载参数", "缺省参数"}, "仪表参数概略", "请上传仪表参数"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        // The dialog is built after SetLanguage because the captions are taken when it is
        // constructed. The empty Pages() check shows that construction alone builds no page.
        ConfigDlg fresh(&manager);
        const QStringList buttons{fresh.SaveButton()->text(), fresh.OpenButton()->text(), fresh.SelectButton()->text(),
                                  fresh.UploadButton()->text(), fresh.DownloadButton()->text(),
                                  fresh.DefaultButton()->text()};
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(fresh.StatusLine()->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(fresh.Title()->text(), QString::fromUtf8(c.title));
        EXPECT_TRUE(fresh.Pages().isEmpty());
    }
}

TEST_F(ConfigPages, PagesOfTheModelInOrderWithTheirTreeBranches)
{
    struct Case {
        const char* language;
        QStringList pages;
        QStringList devInfo;
        QStringList output;
        const char* status;
    };
    const Case cases[] = {
        {"English", {"Device Information", "Blank", "Output"}, {"Device Number", "Damping", "Tag"},
         {"Upper limit of output", "Mode"}, "Please Upload Parameters"},
        {"", {"仪表信息", "空白", "输出"}, {"仪表编号", "阻尼系数", "位号"}, {"输出上限", "模式"}, "请上传参数"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        // Rebuild takes one name per column (device information, input, output) and makes one page
        // per accepted name in that order; the input name here gives the "Blank" page, which has
        // no parameters.
        Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
        QTreeWidget* tree = workspace->Tree();
        ASSERT_EQ(workspace->Pages().size(), 3);
        EXPECT_EQ(TopLevelTexts(*tree), c.pages);
        EXPECT_EQ(Texts(tree->topLevelItem(0)), c.devInfo);
        EXPECT_EQ(Texts(tree->topLevelItem(1)), QStringList{});
        // The output page holds three parameters, but only two nodes: DownloadConfirm has no tree
        // node, as the check below it confirms.
        EXPECT_EQ(Texts(tree->topLevelItem(2)), c.output) << "the hidden closing parameter has no node";
        EXPECT_TRUE(tree->topLevelItem(2)->isExpanded());
        EXPECT_EQ(Parameter(2, "OutHigh").treeItem, tree->topLevelItem(2)->child(0));
        EXPECT_EQ(Parameter(2, "DownloadConfirm").treeItem, nullptr);
        // The page's own record points back to its branch and to the workspace tree, so a page can
        // reach its nodes without searching.
        EXPECT_EQ(Page(2).pageInfo.pageTreeItem, tree->topLevelItem(2));
        EXPECT_EQ(Page(2).treeCtrl, tree);
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.status));
        // After a rebuild the first page is the one shown, whatever the language.
        EXPECT_EQ(ShownPage(), QStringLiteral("Device Information"));
    }

    // A changed control rewrites its node: caption, " : ", screen text, unit.
    SetLanguage("English");
    Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
    // Worked example: OutHigh "20" with its unit gives "Upper limit of output : 20mA", and combo
    // index 1 shows that item's text after the caption.
    Edit(0, "DevID")->setText(QStringLiteral("42"));
    Edit(2, "OutHigh")->setText(QStringLiteral("20"));
    Parameter(2, "Mode").comboCtrl->setCurrentIndex(1);
    EXPECT_EQ(Parameter(0, "DevID").treeItem->text(0), QStringLiteral("Device Number : 42"));
    EXPECT_EQ(Parameter(2, "OutHigh").treeItem->text(0), QStringLiteral("Upper limit of output : 20mA"));
    EXPECT_EQ(Parameter(2, "Mode").treeItem->text(0), QStringLiteral("Mode : 乙"));
}

TEST_F(ConfigPages, TheSelectedNodeShowsItsPageAndTheWorkspaceShowsTheFirstPage)
{
    QTreeWidget* tree = workspace->Tree();
    // Selecting a child node shows its parent's page; here it is the second child of the output
    // branch.
    tree->setCurrentItem(tree->topLevelItem(2)->child(1));
    EXPECT_EQ(ShownPage(), QStringLiteral("Output"));
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(ShownPage(), QStringLiteral("Blank"));
    tree->setCurrentItem(tree->topLevelItem(0)->child(2));
    EXPECT_EQ(ShownPage(), QStringLiteral("Device Information"));

    tree->setCurrentItem(tree->topLevelItem(2));
    // Hiding the workspace hides every page, including the output page that was selected just
    // before.
    workspace->hide();
    for (const CMyDlgST* page : workspace->Pages())
        EXPECT_TRUE(page->isHidden());
    workspace->show();
    // Showing the workspace again returns to the first page, not to the page of the node that was
    // current before hiding.
    EXPECT_EQ(ShownPage(), QStringLiteral("Device Information"));
}

TEST_F(ConfigPages, NamesWithoutAPageClassInTheirColumnGiveNoPage)
{
    struct Case {
        const char* devInfo;
        const char* input;
        const char* output;
        QStringList pages;
    };
    // The third row shows that the output column also accepts a second device-information name,
    // which gives a second page with the same caption.
    const Case cases[] = {
        // A family whose pages do not exist yet, a name of another column, a name in
        // other letter case, no name at all.
        {"InputInfo_Cedar", "InputInfo_Cedar", "devinfo_maple_zorv", {}},
        {"", "DevInfo_Maple_Zorv", "Output_Maple_Zorv", {"Output"}},
        {"DevInfo_Maple_Zorv", "", "DevInfo_Extra", {"Device Information", "Device Information"}},
    };
    for (const Case& c : cases) {
        Rebuild(c.devInfo, c.input, c.output);
        EXPECT_EQ(TopLevelTexts(*workspace->Tree()), c.pages);
        EXPECT_EQ(workspace->Pages().size(), c.pages.size());
        // The status line stays the same whatever the number of pages built, including none.
        EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Please Upload Parameters"));
        // ShownPage reports "none" when the rebuild produced no page.
        EXPECT_EQ(ShownPage(), c.pages.isEmpty() ? QStringLiteral("none") : c.pages.first());
    }
}

TEST_F(ConfigPages, FlowsFindAParameterByKeyOnTheLastPageThatHasIt)
{
    // With the extra device-information page in the output column, the key DevID exists on pages 0
    // and 2.
    Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "DevInfo_Extra");
    // The key match is case-sensitive, and of two matches the later page wins. A parameter without
    // a tree node (DownloadConfirm) is still found.
    EXPECT_EQ(workspace->FindObject(QStringLiteral("DevID")), &Parameter(2, "DevID"));
    EXPECT_EQ(workspace->FindObject(QStringLiteral("devid")), nullptr);
    Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
    EXPECT_EQ(workspace->FindObject(QStringLiteral("DevID")), &Parameter(0, "DevID"));
    EXPECT_EQ(workspace->FindObject(QStringLiteral("DownloadConfirm")), &Parameter(2, "DownloadConfirm"));
}

TEST_F(ConfigPages, TheSelectToggleAlternatesAndKeepsItsStateAcrossARebuild)
{
    const auto ticks = [this] {
        QList<bool> ticked;
        for (int page : {0, 2}) {
            // Counts only parameters that have a check box, on pages 0 and 2; page 1 has no
            // parameters. Five of the six parameters carry one, hence the five-entry lists.
            for (const CConfigObjProcess* object : Page(page).pageInfo.objects) {
                if (object->labelCheck)
                    ticked << object->labelCheck->isChecked();
            }
        }
        return ticked;
    };
    const QList<bool> all(5, true);
    const QList<bool> none(5, false);
    EXPECT_EQ(ticks(), all);

    // The first toggle unticks all five and relabels the button to offer ticking all.
    workspace->OnSelectToggle();
    EXPECT_EQ(ticks(), none);
    EXPECT_EQ(workspace->SelectButton()->text(), QStringLiteral("Select All"));

    // New pages start ticked; the toggle still offers to tick everything.
    SetLanguage("");
    // The toggle's state and caption outlive the rebuild. The new pages come up ticked, yet the
    // button still reads "Select All" in the caption from before the language switch.
    Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
    EXPECT_EQ(ticks(), all);
    EXPECT_EQ(workspace->SelectButton()->text(), QStringLiteral("Select All"));
    Parameter(0, "Damp").labelCheck->setChecked(false);
    // With one box cleared, the toggle follows its remembered state: it ticks everything, then
    // relabels itself in the current language.
    workspace->OnSelectToggle();
    EXPECT_EQ(ticks(), all);
    EXPECT_EQ(workspace->SelectButton()->text(), QStringLiteral("全不选"));
    // The next press alternates again and clears all five.
    workspace->OnSelectToggle();
    EXPECT_EQ(ticks(), none);
    EXPECT_EQ(workspace->SelectButton()->text(), QStringLiteral("全部选中"));
}

TEST_F(ConfigPages, TheDefaultButtonIsOfferedOnlyForTheFactoryC8051F350MapleModels)
{
    struct Case {
        const char* solutionMCU;
        const char* devInfo;
        const char* release;
        bool shown;
    };
    // Each row after the first changes exactly one of the three inputs from the accepted
    // combination, so any change on its own hides the button.
    const Case cases[] = {
        {"C8051F350", "DevInfo_Maple_Zorv", "Factory", true},
        {"Aducm361", "DevInfo_Maple_Zorv", "Factory", false},
        {"C8051F350", "DevInfo_Cedar", "Factory", false},
        {"C8051F350", "DevInfo_Maple_Zorv", "User", false},
        {"C8051F350", "DevInfo_Maple_Zorv", "Test", false},
    };
    for (const Case& c : cases) {
        // Both the chip name and the release are set before Rebuild, and the button is read back
        // only after it.
        ConfigData().currentModel.SMapleZorv.solutionMCU = QString::fromUtf8(c.solutionMCU);
        g_strRelease = QString::fromUtf8(c.release);
        Rebuild(c.devInfo, "Input_Maple_Zorv", "Output_Maple_Zorv");
        // The row's fields are streamed so that a failing row names itself.
        EXPECT_EQ(!workspace->DefaultButton()->isHidden(), c.shown) << c.solutionMCU << c.devInfo << c.release;
    }
}

TEST_F(ConfigPages, KeysThatNoControlUsesGoToTheTabStrip)
{
    CMyTabCtrl tabs;
    // The workspace goes back to its own owner before the tab strip goes.
    struct GiveBack {
        // Locals are destroyed in reverse order, so this destructor runs before that of tabs. It
        // detaches the workspace from the parent that AddPage gave it, leaving the fixture as its
        // only owner.
        ConfigDlg* workspace;
        ~GiveBack() { workspace->setParent(nullptr); }
    } giveBack{workspace.get()};
    QWidget selection;
    tabs.AddPage(&selection, QStringLiteral("Select"));
    // The workspace becomes tab index 1, and the plain widget before it becomes index 0.
    tabs.AddPage(workspace.get(), QStringLiteral("Config"));
    // The spy records each tabSelected emission together with its index argument.
    QSignalSpy chosen(&tabs, &CMyTabCtrl::tabSelected);
    tabs.show();
    tabs.ShowPage(1);
    workspace->Tree()->setCurrentItem(workspace->Tree()->topLevelItem(2));
    QComboBox* mode = Parameter(2, "Mode").comboCtrl;
    QLineEdit* devId = Edit(0, "DevID");

    // A drop-down list has no use for Left: the tab strip takes it.
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Left);
    // A single emission carrying index 0 shows that Left moved the strip to the previous tab, and
    // the combo's selection did not change.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 0);
    EXPECT_EQ(mode->currentIndex(), 0);

    // Moving in a text stays in the text.
    tabs.ShowPage(1);
    // The config tab is shown again and its first branch is selected, so that the DevID edit is on
    // the visible page.
    workspace->Tree()->setCurrentItem(workspace->Tree()->topLevelItem(0));
    devId->setText(QStringLiteral("123"));
    devId->setFocus();
    QTest::keyClick(devId, Qt::Key_Left);
    EXPECT_EQ(chosen.size(), 1);
    // After setText the cursor is at the end (3), so Left moves it to 2, and the spy count stays
    // at 1.
    EXPECT_EQ(devId->cursorPosition(), 2);
}
