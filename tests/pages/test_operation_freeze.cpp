// Nothing an operation uses changes under it: while a device operation runs, the controls
// of the workspaces take no user input (keys, the wheel, clicks, a pick from an open list),
// stay as they look, and the device gets the values as they were when it started.
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "CSetObjProcess.h"
#include "ConfigDlg.h"
#include "ConfigMapleCodes.h"
#include "DebugDlg.h"
#include "DeviceEngine.h"
#include "DeviceOperation.h"
#include "FixedOutputPanel.h"
#include "MonitorDlg.h"
#include "MonitorValuePage.h"
#include "SettingDlg.h"
#include "SettingMapleCalibrateDlg.h"
#include "TrendChart.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Replies held back this long: every transaction of the operation waits for the device,
// and whatever the user does meanwhile is handled inside that wait.
constexpr int kLateMs = 60;

void Wheel(QWidget* widget, int delta)
{
    const QPointF at(widget->rect().center());
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// A pick from a combo box's open list, by mouse and by keys, as the user makes it; nothing
// when the list is not open.
void PickFromOpenList(QComboBox* combo)
{
    QAbstractItemView* list = combo->view();
    if (!list->isVisible())
        return;
    const QModelIndex last = list->model()->index(combo->count() - 1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
    if (!list->isVisible())
        return;
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
}

// Everything a technician can do to the shown controls under `root` with keys, the wheel
// and the mouse: type, scroll through and pick from lists, tick and untick, drag the
// slider, move in the tree.
void TryEveryInput(QWidget* root)
{
    // The tree last: it would show another page before this one's controls were tried.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    std::stable_partition(widgets.begin(), widgets.end(),
                          [](const QWidget* widget) { return !qobject_cast<const QTreeWidget*>(widget); });
    for (QWidget* widget : std::as_const(widgets)) {
        if (!widget->isVisible())
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            Wheel(combo, -120);
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_End);
            QTest::mouseClick(combo, Qt::LeftButton);
            PickFromOpenList(combo);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            Wheel(spin, 120);
            QTest::keyClick(spin, Qt::Key_Up);
            QTest::keyClicks(spin, QStringLiteral("7"));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QTest::keyClicks(edit, QStringLiteral("7"));
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClick(edit, Qt::Key_Delete);
        } else if (auto* box = qobject_cast<QAbstractButton*>(widget); box && box->isCheckable()) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_Space);
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            Wheel(slider, 120);
            QTest::keyClick(slider, Qt::Key_PageDown);
            QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
            QTest::mouseMove(slider, QPoint(slider->width() / 2, slider->height() / 2));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QRect node = tree->visualItemRect(tree->topLevelItem(i));
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, node.center());
            }
            QTest::keyClick(tree, Qt::Key_Down);
        }
    }
}

// What the user sees of every control under `root` that holds a value, and which of them
// are shown.
QStringList ValuesUnder(const QWidget* root)
{
    QStringList values;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        QString value;
        if (auto* combo = qobject_cast<const QComboBox*>(widget))
            value = QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText();
        else if (auto* date = qobject_cast<const QDateEdit*>(widget))
            value = date->date().toString(Qt::ISODate);
        else if (auto* edit = qobject_cast<const QLineEdit*>(widget))
            value = edit->text();
        else if (auto* box = qobject_cast<const QAbstractButton*>(widget); box && box->isCheckable())
            value = box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
        else if (auto* slider = qobject_cast<const QSlider*>(widget))
            value = QString::number(slider->value());
        else if (auto* tree = qobject_cast<const QTreeWidget*>(widget))
            value = tree->currentItem() ? tree->currentItem()->text(0) : QStringLiteral("none");
        else
            continue;
        values << QString::fromLatin1(widget->metaObject()->className()) + (widget->isVisible() ? " shown " : " hidden ")
                      + value;
    }
    return values;
}

// Calls `act` once, inside the first reply wait of a running operation in which `ready`
// holds.
class DuringOperation {
public:
    DuringOperation(std::function<bool()> ready, std::function<void()> act)
        : m_ready(std::move(ready)), m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!DeviceOperation::IsRunning() || !m_ready())
                return;
            m_timer.stop();
            m_act();
        });
        m_timer.start(1);
    }
    bool Acted() const { return !m_timer.isActive(); }

private:
    std::function<bool()> m_ready;
    std::function<void()> m_act;
    QTimer m_timer;
};

class OperationFreeze : public MaplePageFixture {
protected:
    void TearDown() override
    {
        // A list left open by a control that took input.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        MaplePageFixture::TearDown();
    }

    void HoldReplies(bool held)
    {
        line->WithEngine([held](DeviceEngine& engine) {
            engine.SetFault(held ? FaultSettings{Fault::LateReply, kLateMs, 0} : FaultSettings{}, nullptr);
        });
    }
};

// A typable edit box under `root`: shown, enabled and not read only (a spin box's own
// edit does not count).
QLineEdit* TypableEdit(const QWidget* root)
{
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
            && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            return edit;
    }
    return nullptr;
}

// Types a digit into the box; true when it arrived. The box gets its text back.
bool TakesTyping(QLineEdit* edit)
{
    const QString before = edit->text();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    const bool typed = edit->text() != before;
    edit->setText(before);
    return typed;
}

} // namespace

// The sensor type chosen in the Graduation combo scales the range words and selects the
// reference tables: during a download, neither the wheel nor the keys nor a pick from its
// list may change it, nor may anything else on the pages or the tree change.
TEST_F(OperationFreeze, DuringADownloadNoControlOfTheMaplePagesTakesInput)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigDlg workspace(&manager);
    workspace.resize(900, 600);
    workspace.show();
    ASSERT_TRUE(workspace.BuildPages());
    ASSERT_TRUE(workspace.UploadAllPages());
    const QList<CMyDlgST*> pages = workspace.Pages();
    ASSERT_EQ(pages.size(), 3);
    CMyDlgST* inputPage = pages[1];
    auto* graduation = qobject_cast<QComboBox*>(Param(*inputPage, QStringLiteral("Graduation")).comboCtrl);
    ASSERT_NE(graduation, nullptr);
    ASSERT_EQ(graduation->currentText(), QStringLiteral("Pt100"));
    const GraduationRecord pt100 = CurrentGraduation();
    const uint16_t yearAndGraduation = Cell(MapleFamily::kYearAndGraduation);
    const uint16_t upper = Cell(MapleFamily::kUpperCH1);
    const uint16_t lower = Cell(MapleFamily::kLowerCH1);

    // Each page is tried while the download holds it shown and waits for the device.
    QList<const CMyDlgST*> tried;
    QStringList changed;
    auto tryShownPage = [&] {
        for (const CMyDlgST* page : pages) {
            if (!page->isVisible() || tried.contains(page))
                continue;
            tried << page;
            const QStringList before = ValuesUnder(&workspace);
            TryEveryInput(&workspace);
            const QStringList after = ValuesUnder(&workspace);
            if (after != before)
                changed << page->pageInfo.titleEnglish + QStringLiteral(":\n  ") + before.join(QStringLiteral(", "))
                                   + QStringLiteral("\n->") + after.join(QStringLiteral(", "));
        }
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (DeviceOperation::IsRunning())
            tryShownPage();
        if (tried.size() == pages.size()) {
            poll.stop();
            HoldReplies(false);  // the reference tables go at full speed
        }
    });
    poll.start(1);
    HoldReplies(true);
    workspace.DownloadButton()->click();
    poll.stop();
    HoldReplies(false);

    EXPECT_EQ(tried.size(), pages.size());
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(workspace.StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    // What the device got is what the pages held when the download started.
    EXPECT_EQ(CurrentGraduation().strDisplay, pt100.strDisplay);
    EXPECT_EQ(Cell(MapleFamily::kYearAndGraduation), yearAndGraduation);
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), upper);
    EXPECT_EQ(Cell(MapleFamily::kLowerCH1), lower);
    for (qsizetype i = 0; i < pt100.table.size(); ++i)
        ASSERT_EQ(Cell(MapleFamily::kTableBase + 2 * i), pt100.table[i]) << i;
    for (qsizetype i = 0; i < pt100.invTable.size(); ++i)
        ASSERT_EQ(Cell(MapleFamily::kInvTableBase + 2 * i), pt100.invTable[i]) << i;

    // Once the download has ended the pages take input again.
    EXPECT_TRUE(TakesTyping(Param(*inputPage, QStringLiteral("TemUpperCH1")).editCtrl));
    QTest::keyClick(graduation, Qt::Key_Down);
    EXPECT_NE(graduation->currentText(), QStringLiteral("Pt100"));
    EXPECT_NE(CurrentGraduation().strDisplay, pt100.strDisplay);
}

// The output range says in which unit the technician typed a point: the check and the
// store of a save must both see the range of its start, and the ticks, the typed values,
// the read-back selection and the fixed output stay as they were.
TEST_F(OperationFreeze, DuringASaveNoControlOfTheMapleCalibrationPageTakesInput)
{
    UseModel(QStringLiteral("MPL-R11"));
    SettingDlg workspace(&manager);
    workspace.resize(1000, 700);
    workspace.show();
    workspace.ShowCalibrationPage();
    auto* page = qobject_cast<SettingMapleCalibrateDlg*>(workspace.CurrentPage());
    ASSERT_NE(page, nullptr);
    page->caliRtdCH1.labelCheck->setChecked(false);
    page->cali4mACH1.valueEdit->setText(QStringLiteral("4.002"));
    page->cali20mACH1.valueEdit->setText(QStringLiteral("19.998"));
    page->getValueOutCH1.labelCheck->setChecked(true);
    // The technician has the range list open when the save starts.
    page->rangeComboCH1->showPopup();
    ASSERT_TRUE(page->rangeComboCH1->view()->isVisible());

    QStringList before;
    QStringList during;
    int rangeAfterPick = -1;
    DuringOperation meanwhile([] { return true; },
                              [&] {
                                  before = ValuesUnder(&workspace);
                                  PickFromOpenList(page->rangeComboCH1);
                                  rangeAfterPick = page->rangeComboCH1->currentIndex();
                                  TryEveryInput(&workspace);
                                  during = ValuesUnder(&workspace);
                                  HoldReplies(false);
                              });
    HoldReplies(true);
    page->saveButton->click();
    HoldReplies(false);

    ASSERT_TRUE(meanwhile.Acted());
    EXPECT_EQ(rangeAfterPick, 0) << "the list open when the save began took no pick";
    EXPECT_EQ(during, before);
    EXPECT_EQ(page->rangeComboCH1->currentIndex(), 0);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(page->feedback.statusCtrl->text(), QStringLiteral("Save Calibration Data Complete!"));
    EXPECT_EQ(Cell(320), 4002);
    EXPECT_EQ(Cell(322), 19998) << "stored in mA, as typed and checked";

    EXPECT_TRUE(TakesTyping(page->cali20mACH1.valueEdit)) << "the page takes input again";
}

// Every workspace freezes for an operation that shuts the controls out (also one that
// replaces pages), not for a read-back pass, and stays frozen until the operation that
// holds the line ends, whichever way it ends; a refused second scope inside it changes
// nothing. The program still fills the controls meanwhile, scroll bars and the trend stay
// live, and a window opened over a page is not part of it.
TEST_F(OperationFreeze, EveryWorkspaceIsFrozenForExactlyAsLongAsAnOperationShutsControlsOut)
{
    UseModel(QStringLiteral("MPL-R11"));
    QWidget window;
    auto* config = new ConfigDlg(&manager);
    auto* calibration = new SettingDlg(&manager);
    auto* debug = new DebugDlg(&manager);
    auto* monitor = new MonitorDlg(&manager);
    auto* column = new QVBoxLayout(&window);
    for (QWidget* workspace : std::initializer_list<QWidget*>{config, calibration, debug, monitor})
        column->addWidget(workspace);
    config->Tree()->setFixedHeight(80);  // too short for its nodes: it scrolls
    window.resize(1200, 2400);
    window.show();
    config->BuildPages();
    calibration->ShowCalibrationPage();
    debug->ShowDebugPages();
    monitor->ShowMonitorPage();
    auto* monitorPage = qobject_cast<MonitorValuePage*>(monitor->CurrentPage());
    ASSERT_NE(monitorPage, nullptr);

    struct Area {
        const char* name;
        QLineEdit* edit;
    };
    QList<Area> areas;
    for (const auto& [name, workspace] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"configuration", config}, {"calibration", calibration}, {"debug", debug}, {"monitor", monitor}}) {
        QLineEdit* edit = TypableEdit(workspace);
        ASSERT_NE(edit, nullptr) << name;
        ASSERT_TRUE(TakesTyping(edit)) << name;
        areas.append({name, edit});
    }
    auto expectFrozen = [&](bool frozen, const char* when) {
        for (const Area& area : std::as_const(areas))
            EXPECT_EQ(TakesTyping(area.edit), !frozen) << area.name << " " << when;
    };

    using Kind = DeviceOperation::Kind;
    for (const auto& [kind, frozen] : {std::pair{Kind::Normal, true}, {Kind::Replacing, true}, {Kind::Poll, false}}) {
        {
            const DeviceOperation operation("operation", kind);
            expectFrozen(frozen, "while it runs");
            {
                const DeviceOperation refused("another one");
                EXPECT_FALSE(refused);
            }
            expectFrozen(frozen, "after a refused scope inside it");
        }
        expectFrozen(false, "after it ended");
    }
    auto throwing = [&] {
        const DeviceOperation operation("download");
        expectFrozen(true, "before the throw");
        throw 1;
    };
    EXPECT_THROW(throwing(), int);
    expectFrozen(false, "after it ended by an exception");

    const DeviceOperation operation("download");
    QLineEdit* filled = areas.first().edit;
    filled->setText(QStringLiteral("12.5"));
    EXPECT_EQ(filled->text(), QStringLiteral("12.5")) << "the program still fills the controls";
    QScrollBar* treeScroll = config->Tree()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([treeScroll] { return treeScroll->isVisible(); }, 1000));
    Wheel(treeScroll, -120);
    EXPECT_GT(treeScroll->value(), 0) << "the tree can still be scrolled to be read";
    QTest::mouseClick(monitorPage->trendButton, Qt::LeftButton);
    EXPECT_TRUE(monitorPage->trendButton->isChecked()) << "the trend stays live";
    EXPECT_TRUE(monitorPage->trendChart->isVisible());

    QDialog overPage(monitorPage);
    auto* answer = new QLineEdit(&overPage);
    overPage.show();
    QTest::keyClicks(answer, QStringLiteral("ok"));
    EXPECT_EQ(answer->text(), QStringLiteral("ok")) << "a window over a page is not part of it";
}
