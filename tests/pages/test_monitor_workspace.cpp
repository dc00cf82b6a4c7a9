/*
 * Tests MonitorDlg inside the main window on the CalibrationFixture. The model's monitor binding
 * string decides which value page BuildModelPages creates, and an empty binding gives a notice
 * that depends on release and language. A page polls only while its workspace is shown and pauses
 * during a range button. A save asked for during a read-back pass is held until the pass ends.
 * Each test sets the binding in the current model before building pages, and cleared pages are
 * only gone once deferred deletes are flushed.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "Language.h"
#include "MonitCedarValueDlg.h"
#include "MonitLarchValueDlg.h"
#include "MonitMapleValueDlg.h"
#include "MonitorDlg.h"
#include "PauseSeam.h"

#include <QCoreApplication>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Runs pending deleteLater calls now, so pages removed by ClearModelPages are destroyed before
// findChildren or a QPointer looks for them.
void DeleteClosedPages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The workspace in the main window, as the tab strip holds it, with a Cedar model.
class MonitorWorkspace : public CalibrationFixture {
protected:
    // Writes the binding into the current model; it only takes effect on the next BuildModelPages.
    void UseBinding(const char* name) { ConfigData().currentModel.typeDlgMonitorOutput = QString::fromLatin1(name); }

    // Built from the fixture's manager with mainWindow as its parent, so showing mainWindow shows
    // it too.
    MonitorDlg workspace{&manager, &mainWindow};
};

} // namespace

TEST_F(MonitorWorkspace, BindingNameSelectsThePage)
{
    struct Case {
        const char* name;
        const QMetaObject* page;  // null: none
    };
    // Only the exact strings listed map to a page; a trailing space, lower case or the empty
    // string give none.
    const Case cases[] = {
        {"Monitor_Maple_Zorv", &MonitMapleValueDlg::staticMetaObject},
        {"Monitor_Cedar", &MonitCedarValueDlg::staticMetaObject},
        {"Monitor_Larch", &MonitLarchValueDlg::staticMetaObject},
        {"Monitor_Cedar ", nullptr},
        {"monitor_cedar", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        UseBinding(c.name);
        // Clearing first makes every case start with no page, so a page left from the previous
        // case is neither returned nor counted.
        workspace.ClearModelPages();
        workspace.BuildModelPages();
        DeleteClosedPages();
        MyMoniValueDlgST* page = workspace.CurrentPage();
        // Comparing meta-objects checks the exact page class, not just that it is a
        // MyMoniValueDlgST.
        EXPECT_EQ(page ? page->metaObject() : nullptr, c.page) << '"' << c.name << '"';
        // One page or none per build; a count above one would mean a cleared page survived the
        // flush.
        EXPECT_EQ(workspace.findChildren<MyMoniValueDlgST*>().size(), c.page ? 1 : 0);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << "the factory knows its models";
}

TEST_F(MonitorWorkspace, EndUsersAreToldWhenAModelHasNoMonitor)
{
    struct Case {
        const char* release;
        const char* language;
        QStringList messages;
    };
    // Only the User release reports the missing monitor, in the language g_strLanguage selects;
    // Factory and Test stay silent.
    const Case cases[] = {
        {"User", "English", {"Info|The Monitor Function Of Current Selected Type is Unavailable"}},
        {"User", "Chinese", {"Info|所选型号的监控暂不可使用"}},
        {"Factory", "English", {}},
        {"Test", "Chinese", {}},
    };
    UseBinding("");
    for (const Case& c : cases) {
        g_strRelease = QString::fromLatin1(c.release);
        g_strLanguage = QString::fromLatin1(c.language);
        // Cleared each round so each case compares only its own notice.
        messages.Clear();
        workspace.ShowMonitorPage();
        EXPECT_EQ(messages.Texts(), c.messages) << c.release << " " << c.language;
    }
}

TEST_F(MonitorWorkspace, PagePollsWhileShownAndRestsDuringARangeButton)
{
    // A no-op pause handler keeps range buttons from waiting; the previous handler is put back at
    // the end.
    const PauseHandler previous = SetPauseHandler([](int) {});
    UseBinding("Monitor_Cedar");
    mainWindow.show();
    workspace.hide();  // another function page is in front
    // Built while hidden, so the page must not start polling until the workspace is shown.
    workspace.BuildModelPages();
    auto* page = qobject_cast<MonitCedarValueDlg*>(workspace.CurrentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsPolling());
    workspace.show();
    EXPECT_TRUE(page->IsPolling());

    bool pollingDuringTheReading = true;
    // Runs inside the button's pause and records whether polling was stopped at that moment.
    SetPauseHandler([&](int) { pollingDuringTheReading = page->IsPolling(); });
    page->caliTemUpper.actionButton->click();
    EXPECT_FALSE(pollingDuringTheReading);
    EXPECT_TRUE(page->IsPolling()) << "polling resumes after the button";

    // The QPointer turns null once the page is destroyed, proving ClearModelPages deletes it after
    // deferred deletes run.
    QPointer<MyMoniValueDlgST> old = page;
    workspace.hide();
    EXPECT_FALSE(page->IsPolling());
    workspace.ClearModelPages();
    DeleteClosedPages();
    EXPECT_TRUE(old.isNull());
    SetPauseHandler(previous);
}

// A save asked for while a read-back pass waits for the device runs after the pass, so the
// range writes never fall between the reads of a pass.
TEST_F(MonitorWorkspace, RangeSaveDuringAReadBackPassWaitsForItsEnd)
{
    // Set before the page is built; the record is reset at the end so later tests start from an
    // empty graduation.
    ConfigData().currentModel.currentGraduationCedar.strDisplay = QStringLiteral("Pt100");
    ConfigData().currentModel.currentGraduationCedar.max = 850;
    UseBinding("Monitor_Cedar");
    workspace.BuildModelPages();
    auto* page = qobject_cast<MonitCedarValueDlg*>(workspace.CurrentPage());
    ASSERT_NE(page, nullptr);
    // Ticks the PV and output read-backs, the two reads at 134 and 154 expected below.
    page->TickVariables({QStringLiteral("GetValuePV"), QStringLiteral("GetValueOut")});
    page->caliTemUpper.valueEdit->setText(QStringLiteral("100"));
    page->caliTemLower.valueEdit->setText(QStringLiteral("0"));
    TakeRequests();
    // Delays a reply so the pass is still waiting when the timer clicks save at 50 ms.
    Control(QStringLiteral("fault late 200 times 1"));
    QTimer::singleShot(50, page, [page] { page->saveButton->click(); });
    // The pass runs here; the save click arrives from the timer during its wait.
    page->OnPollTimer();
    QTRY_COMPARE_WITH_TIMEOUT(page->feedback.statusCtrl->text(), QStringLiteral("Save Calibration Data Complete!"), 5000);
    // Both reads of the pass come first, then each range value is written and committed on its
    // own.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Request(32, 134), Request(32, 154), FloatWrite(58, 100.0f), Commit(),
                                                   FloatWrite(62, 0.0f), Commit()}));
    EXPECT_TRUE(page->getValueOut.labelCheck->isChecked()) << "the pass read everything";
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    ConfigData().currentModel.currentGraduationCedar = GraduationRecord{};
}
