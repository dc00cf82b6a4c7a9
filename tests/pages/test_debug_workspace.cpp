// The debug workspace: which pages a model's binding names put side by side, and their
// replacement at every start of communication.
#include "CConfigXmlData.h"
#include "CMyCalculatorST.h"
#include "CMyDebugGetParaDlgST.h"
#include "DebugDlg.h"
#include "DebugPageFixture.h"
#include "Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

// Each test gets one workspace inside a parent window.
class DebugWorkspace : public DebugPageFixture {
protected:
    void Bind(const char* readBack, const char* calculator)
    {
        ConfigData().currentModel.typeDlgDebugGetPara = QString::fromLatin1(readBack);
        ConfigData().currentModel.typeDlgDebugCalculator = QString::fromLatin1(calculator);
    }

    // This returns an empty string for a null page, so a missing page can be compared with an
    // empty expected name.
    static QString ClassOf(const QWidget* page) { return page ? QString::fromLatin1(page->metaObject()->className()) : QString(); }

    // Closed pages are removed by deferred deletion. Sending the posted DeferredDelete events
    // deletes them now, which also nulls any QPointer that watched them.
    static void DeleteClosedPages() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget window;
    // Members are initialised in declaration order, so the window exists before the workspace is
    // given it as parent, and the workspace is destroyed along with it.
    DebugDlg* workspace = new DebugDlg(&manager, &window);
};

} // namespace

TEST_F(DebugWorkspace, TheBindingNamesChooseThePagesShown)
{
    const struct {
        const char* readBack;
        const char* calculator;
        const char* readBackPage;  // "" for none
        bool hasCalculator;
    } cases[] = {
        {"DebugGetPara_Maple_Zorv", "DebugCalculator_Maple_Zorv", "CDebugMapleGetPara", true},
        {"DebugGetPara_Cedar", "DebugCalculator_Cedar", "DebugCedarGetParaDlg", true},
        {"DebugGetPara_Birch", "DebugCalculator_Birch", "DebugBirchGetParaDlg", true},
        // No calculator: the read-back page alone (it would otherwise exist unseen).
        {"DebugGetPara_Larch", "", "DebugLarchGetParaDlg", false},
        {"DebugGetPara_Alder", "", "DebugAlderGetParaDlg", false},
        {"DebugGetPara_Cedar", "DebugCalculator_Rowan", "DebugCedarGetParaDlg", false},
        // A calculator needs a read-back page beside it.
        {"", "DebugCalculator_Cedar", "", false},
        {"debuggetpara_cedar", "DebugCalculator_Cedar", "", false},
        {"DebugGetPara_Vesk", "", "", false},
    };
    UseDemoModel(QStringLiteral("BRC-12"));
    // Without a shown window no page could report isVisible as true.
    window.show();
    // The lower-case name chooses nothing, so binding names are matched with case. A calculator
    // name for another family, or a calculator without a read-back page, leaves no calculator
    // page.
    for (const auto& c : cases) {
        Bind(c.readBack, c.calculator);
        workspace->ShowDebugPages();
        const QString expected = QString::fromLatin1(c.readBackPage);
        EXPECT_EQ(ClassOf(workspace->ReadBackPage()), expected) << c.readBack;
        if (!expected.isEmpty())
            EXPECT_TRUE(workspace->ReadBackPage()->isVisible()) << c.readBack;
        EXPECT_EQ(workspace->CalculatorPage() != nullptr, c.hasCalculator) << c.readBack << " " << c.calculator;
        if (c.hasCalculator) {
            EXPECT_TRUE(workspace->CalculatorPage()->isVisible());
            // Side by side: the read-back page on the left.
            EXPECT_LT(workspace->ReadBackPage()->mapTo(workspace, QPoint()).x(),
                      workspace->CalculatorPage()->mapTo(workspace, QPoint()).x());
        }
        // Pages are closed and deleted after every case, so each binding starts with no pages from
        // the case before.
        workspace->CloseDebugPages();
        DeleteClosedPages();
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(DebugWorkspace, TheRowanFamilyIsToldItsDebugFunctionIsUnavailable)
{
    Bind("DebugGetPara_Rowan", "DebugCalculator_Rowan");
    workspace->ShowDebugPages();
    // The same unavailable binding is started once in each language. The first message follows the
    // language set before the test, and the second is in English. In both cases no page is made.
    g_strLanguage = QStringLiteral("English");
    workspace->ShowDebugPages();
    EXPECT_EQ(messages.Texts(), (QStringList{"Info|所选型号的调试暂不可使用",
                                             "Info|The Debug Function Of Current Selected Type is Unavailable"}));
    EXPECT_EQ(workspace->ReadBackPage(), nullptr);
    EXPECT_EQ(workspace->CalculatorPage(), nullptr);
}

// Closing forgets the pages it closed, tolerates pages that were never made, and a new
// start replaces the pages of the model before.
TEST_F(DebugWorkspace, PagesAreReplacedAtEveryStartAndClosingForgetsThem)
{
    // Closing before any page exists, and after a binding that made none, must do nothing.
    workspace->CloseDebugPages();
    Bind("DebugGetPara_Rowan", "");
    workspace->ShowDebugPages();
    workspace->CloseDebugPages();

    UseDemoModel(QStringLiteral("MPL-R11"));
    workspace->BuildModelPages();
    // A QPointer becomes null once its page is deleted, which is how the replacement is observed.
    const QPointer<CMyDebugGetParaDlgST> first = workspace->ReadBackPage();
    const QPointer<CMyCalculatorST> firstCalculator = workspace->CalculatorPage();
    ASSERT_TRUE(first && firstCalculator);

    UseDemoModel(QStringLiteral("CDR-R1"));
    // Clearing forgets the pages at once, but they are deleted only when the deferred deletions
    // run, so the QPointers are checked after that.
    workspace->ClearModelPages();
    EXPECT_EQ(workspace->ReadBackPage(), nullptr);
    EXPECT_EQ(workspace->CalculatorPage(), nullptr);
    workspace->BuildModelPages();
    DeleteClosedPages();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstCalculator.isNull());
    EXPECT_EQ(ClassOf(workspace->ReadBackPage()), QStringLiteral("DebugCedarGetParaDlg"));

    workspace->CloseDebugPages();
    // A second close finds nothing to close and must be tolerated.
    workspace->CloseDebugPages();
    EXPECT_EQ(workspace->ReadBackPage(), nullptr);
}
