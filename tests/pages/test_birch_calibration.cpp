// The calibration page of the Birch splitters against the simulated Birch device.
#include "BirchPageFixture.h"
#include "SetBirchCalibrateDlg.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CSetObjProcess.h"
#include "FixedOutputPanel.h"
#include "Language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

class BirchCalibration : public BirchPageFixture {
protected:
    void TearDown() override
    {
        m_page.reset();
        BirchPageFixture::TearDown();
    }
    // The next Page() is built afresh, as at the next start of communication.
    void Rebuild() { m_page.reset(); }

    // The page as model selection builds it for a demo model.
    SetBirchCalibrateDlg& Page(const char* model = "BRC-14")
    {
        if (!m_page) {
            UseModel(QString::fromLatin1(model));
            m_page = std::make_unique<SetBirchCalibrateDlg>(&manager);
        }
        return *m_page;
    }
    CSetObjProcess& Point(const QString& key)
    {
        for (CSetObjProcess* point : std::as_const(Page().pointsInfo.points)) {
            if (point->keyName == key)
                return *point;
        }
        ADD_FAILURE() << "no point " << key.toStdString();
        static CSetObjProcess none;
        return none;
    }
    // The point's combo set to current (0) or voltage (1), as the user does.
    void Choose(const QString& key, int item) { Point(key).selectorCtrl->setCurrentIndex(item); }
    // Only these points are checked and saved.
    void TickOnly(const QString& key)
    {
        Page().CheckPoints(Page().pointsInfo, false);
        Point(key).labelCheck->setChecked(true);
    }
    // Types the value into the point's box and saves the page.
    bool Save(const QString& key, const QString& value)
    {
        TickOnly(key);
        Point(key).valueEdit->setText(value);
        return Page().CheckAndSave();
    }
    static QString Unit(const CSetObjProcess& point) { return static_cast<QLabel*>(point.extraCtrl)->text(); }

private:
    std::unique_ptr<SetBirchCalibrateDlg> m_page;
};

template <class List>
QStringList KeysOf(const List& objects)
{
    QStringList keys;
    for (const auto* object : objects)
        keys << object->keyName;
    return keys;
}

} // namespace

TEST_F(BirchCalibration, PointsReadBacksAndCombosFollowTheChannels)
{
    SetBirchCalibrateDlg& page = Page("BRC-12");
    EXPECT_EQ(KeysOf(page.pointsInfo.points), (QStringList{"CalibInput20mA", "CalibOutput20mACH1", "CalibOutput4mACH1",
                                                           "CalibOutput20mACH2", "CalibOutput4mACH2"}));
    EXPECT_EQ(KeysOf(page.variablesInfo.variables), (QStringList{"GetValueInput", "GetValueOutputCH1", "GetValueOutputCH2"}));
    EXPECT_NE(page.channelTypeCombos[1], nullptr);
    EXPECT_EQ(page.channelTypeCombos[2], nullptr);
    EXPECT_EQ(page.channelTypeCombos[3], nullptr);
    QStringList buttons;
    for (const CSetObjProcess* point : std::as_const(page.pointsInfo.points))
        buttons << point->actionButton->text() + QLatin1Char(' ') + Unit(*point);
    EXPECT_EQ(buttons, (QStringList{"20mA mA", "CH1:20mA mA", "CH1:4mA mA", "CH2:20mA mA", "CH2:4mA mA"}));
    EXPECT_EQ(page.selectPointsButton->text(), QStringLiteral("全不选"));
    EXPECT_EQ(page.selectVariablesButton->text(), QStringLiteral("全部选中"));
}

TEST_F(BirchCalibration, TheFourChannelModelHasEveryPoint)
{
    SetBirchCalibrateDlg& page = Page("BRC-14");
    EXPECT_EQ(page.pointsInfo.points.size(), 9);
    EXPECT_EQ(KeysOf(page.variablesInfo.variables).last(), QStringLiteral("GetValueOutputCH4"));
}

// Where a point drives and stores by the current/voltage choice of its combo, and what its
// button and unit label then read.
TEST_F(BirchCalibration, EachPointsRegisterByItsChoice)
{
    SetBirchCalibrateDlg& page = Page();
    const struct {
        const char* key;
        int item;
        const char* value;
        uint16_t address;
        uint16_t stored;
        const char* button;
        const char* unit;
    } cases[] = {
        {"CalibOutput20mACH1", 0, "20.012", 304, 20012, "CH1:20mA", "mA"},
        {"CalibOutput4mACH1", 1, "1.0004", 306, 1000, "CH1:1V", "V"},
        {"CalibOutput20mACH2", 1, "10.000", 316, 10000, "CH2:10V", "V"},
        {"CalibOutput4mACH3", 0, "3.999", 318, 3999, "CH3:4mA", "mA"},
        {"CalibOutput20mACH3", 1, "9.9", 324, 9900, "CH3:10V", "V"},
        {"CalibOutput20mACH4", 1, "10.05", 338, 10050, "CH4:10V", "V"},
        {"CalibOutput4mACH4", 1, "0.999", 336, 999, "CH4:1V", "V"},
        {"CalibOutput4mACH4", 0, "4.1", 326, 4100, "CH4:4mA", "mA"},
        {"CalibInput20mA", 1, "40100", 288, 40100, "10V", "V"},
        {"CalibInput20mA", 0, "39950", 284, 39950, "20mA", "mA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.item ? " voltage" : " current"));
        const QString key = QString::fromLatin1(c.key);
        Choose(key, c.item);
        EXPECT_EQ(Point(key).actionButton->text(), QString::fromLatin1(c.button));
        EXPECT_EQ(Unit(Point(key)), QString::fromLatin1(c.unit));
        ASSERT_TRUE(Save(key, QString::fromLatin1(c.value))) << messages.Texts().join('\n').toStdString();
        EXPECT_EQ(Cell(c.address), c.stored);
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("Save Calibration Data Complete!"));
}

// A drive goes to the channel's own command at the point's register; the device's reading
// of that output then shows the code through the stored points. The input reads the code
// the device measures now.
TEST_F(BirchCalibration, CalibrateDrivesTheChannelOrReadsTheInputCode)
{
    Page();
    SetCell(BirchFamily::kSignalTypes, 0x0008);  // output 4 a voltage output
    SetCell(BirchFamily::kOutputPoints[3].at1V, 1010);
    Choose(QStringLiteral("CalibOutput4mACH4"), 1);
    Point(QStringLiteral("CalibOutput4mACH4")).valueEdit->setText(QStringLiteral("old"));
    ASSERT_TRUE(Point(QStringLiteral("CalibOutput4mACH4")).Calibrate(&manager));
    EXPECT_EQ(Point(QStringLiteral("CalibOutput4mACH4")).valueEdit->text(), QString());
    EXPECT_EQ(Cell(BirchFamily::kOutputReadings[3]), 1010);
    EXPECT_EQ(Cell(BirchFamily::kOutputReadings[2]), 12000) << "another output is not driven";

    ASSERT_TRUE(Point(QStringLiteral("CalibOutput20mACH2")).Calibrate(&manager));
    EXPECT_EQ(Cell(BirchFamily::kOutputReadings[1]), 20000);

    CSetObjProcess& input = Point(QStringLiteral("CalibInput20mA"));
    ASSERT_TRUE(input.Calibrate(&manager));
    EXPECT_EQ(input.valueEdit->text(), QStringLiteral("40003"));
    Choose(input.keyName, 1);
    ASSERT_TRUE(input.Calibrate(&manager));
    EXPECT_EQ(input.valueEdit->text(), QStringLiteral("39996"));
    EXPECT_EQ(Cell(BirchFamily::kInputCode10V), 39987) << "measuring stores nothing";
}

TEST_F(BirchCalibration, SwitchingTheComboBetweenCalibrateAndSaveMovesTheSave)
{
    Page();
    const QString key = QStringLiteral("CalibOutput20mACH1");
    ASSERT_TRUE(Point(key).Calibrate(&manager));
    Choose(key, 1);
    ASSERT_TRUE(Save(key, QStringLiteral("10.2")));
    EXPECT_EQ(Cell(308), 10200);
    EXPECT_EQ(Cell(304), 20000) << "the current point keeps its value";
}

// Limits follow the choice; the 1 V point, for which the model file has no pair, is held to
// a tenth of the 10 V pair (0.95 to 1.05 on the demo models).
TEST_F(BirchCalibration, LimitsFollowTheChoice)
{
    Page();
    SetCell(BirchFamily::kSignalTypes, 0x0002);  // output 2 a voltage output, as first chosen
    const struct {
        const char* key;
        int item;
        const char* value;
        const char* range;  // null: within its limits, no question
    } cases[] = {
        {"CalibOutput20mACH2", 1, "10.6", "9.50-10.50"},
        {"CalibOutput20mACH2", 0, "10.6", "19.00-21.00"},
        {"CalibOutput20mACH2", 1, "10.5", nullptr},
        {"CalibOutput4mACH2", 1, "1.06", "0.95-1.05"},
        {"CalibOutput4mACH2", 1, "0.95", nullptr},
        {"CalibOutput4mACH2", 0, "4.3", "3.80-4.20"},
        {"CalibInput20mA", 1, "37999", "38000.00-42000.00"},
    };
    g_strLanguage.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        const QString key = QString::fromLatin1(c.key);
        Choose(key, c.item);
        messages.Clear();
        messages.QueueAnswers({MsgAnswer::No});
        EXPECT_EQ(Save(key, QString::fromLatin1(c.value)), c.range == nullptr);
        const QStringList expected =
            c.range ? QStringList{QStringLiteral("Info|标定值超出预设范围：%1，是否保存当前标定值？")
                                      .arg(QString::fromLatin1(c.range))}
                    : QStringList{};
        EXPECT_EQ(messages.Texts(), expected);
    }
}

// The fixed output drives every output (as the read-backs show) and leaves the input reading
// at the same register alone; a current the outputs cannot drive is refused.
TEST_F(BirchCalibration, FixedOutputAgainstTheDevice)
{
    SetBirchCalibrateDlg& page = Page();
    FixedOutputPanel& panel = *page.fixedOutput;
    panel.currentEdit->setText(QStringLiteral("8.5"));
    ASSERT_TRUE(panel.Output());
    page.CheckVariables(page.variablesInfo, true);
    page.UploadVariables();
    QStringList shown;
    for (const CConfigObjProcess* variable : std::as_const(page.variablesInfo.variables))
        shown << variable->editCtrl->text();
    EXPECT_EQ(shown, (QStringList{"12.000", "8.500", "8.500", "8.500", "8.500"}));

    panel.currentEdit->setText(QStringLiteral("25"));
    EXPECT_FALSE(panel.Output());
    EXPECT_EQ(messages.Texts(), QStringList{"error|固定输出超出范围：0~22mA"});
    EXPECT_EQ(Cell(BirchFamily::kOutputReadings[0]), 8500);

    ASSERT_TRUE(panel.ExitOutput());
    for (uint16_t reading : BirchFamily::kOutputReadings)
        EXPECT_EQ(Cell(reading), 12000) << reading;
    EXPECT_EQ(Cell(BirchFamily::kInputReading), 12000);
}

// The combos start at the types the device reports, read once at the page's first device
// work, whichever it is (a point's calibration, a save, a read-back pass): a voltage output
// is driven with the voltage codes at its voltage points, a voltage input measured at its
// voltage point, and a voltage value checked and stored as one.
TEST_F(BirchCalibration, TheCombosStartAtTheTypesTheDeviceReports)
{
    SetCell(BirchFamily::kSignalTypes, 0x0101);  // a voltage input and a voltage output 1
    const DeviceFields readTypes = RegularWrite(BirchFamily::kSignalTypes, 0, 2);
    const struct {
        const char* first;
        std::function<bool()> run;
        QList<DeviceFields> sent;
    } cases[] = {
        {"calibrating output 1 at its upper point",
         [&] { return Point(QStringLiteral("CalibOutput20mACH1")).Calibrate(&manager); },
         {readTypes, RegularWrite(308, BirchFamily::kCodeAt10V, 6)}},
        {"measuring the input", [&] { return Point(QStringLiteral("CalibInput20mA")).Calibrate(&manager); },
         {readTypes, RegularWrite(288, 0, 5)}},
        {"saving output 1 at its lower point", [&] { return Save(QStringLiteral("CalibOutput4mACH1"), QStringLiteral("1.002")); },
         {readTypes, RegularWrite(306, 1002)}},
        {"a read-back pass",
         [&] {
             Page().TickVariables({QStringLiteral("GetValueInput")});
             return Page().UploadVariables();
         },
         {readTypes, RegularWrite(BirchFamily::kInputReading, 0, 2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Rebuild();
        SetBirchCalibrateDlg& page = Page();
        TakeRecordedRequests(*line, true);
        ASSERT_TRUE(c.run()) << messages.Texts().join('\n').toStdString();
        EXPECT_EQ(TakeRecordedRequests(*line, true), c.sent);
        EXPECT_EQ(page.inputTypeCombo->currentIndex(), 1);
        EXPECT_EQ(page.channelTypeCombos[0]->currentIndex(), 1);
        EXPECT_EQ(page.channelTypeCombos[1]->currentIndex(), 0);
        EXPECT_EQ(Point(QStringLiteral("CalibOutput4mACH1")).actionButton->text(), QStringLiteral("CH1:1V"));
        EXPECT_EQ(Unit(Point(QStringLiteral("CalibInput20mA"))), QStringLiteral("V"));

        // Read once: from now on the combos are the user's.
        ASSERT_TRUE(Point(QStringLiteral("CalibOutput4mACH2")).Calibrate(&manager));
        EXPECT_EQ(TakeRecordedRequests(*line, true),
                  QList<DeviceFields>{RegularWrite(310, BirchFamily::kCodeAt4mA, 7)});
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
}
