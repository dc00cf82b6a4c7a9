#include "AlderFixture.h"

#include "DeviceEngine.h"
#include "Language.h"
#include "SetAlderCalibrateDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class AlderCalibration : public AlderFixture {
protected:
    SetAlderCalibrateDlg& Page()
    {
        if (!m_page)
            m_page = std::make_unique<SetAlderCalibrateDlg>(&manager, &mainWindow);
        return *m_page;
    }
    QStringList Column(QString (*of)(const CSetObjProcess&))
    {
        QStringList texts;
        for (const CSetObjProcess* point : std::as_const(Page().pointsInfo.points))
            texts << of(*point);
        return texts;
    }
    static QString Key(const CSetObjProcess& point) { return point.keyName; }
    static QString Button(const CSetObjProcess& point) { return point.actionButton->text(); }
    static QString Unit(const CSetObjProcess& point)
    {
        return point.extraCtrl ? static_cast<QLabel*>(point.extraCtrl)->text() : QStringLiteral("-");
    }

    void TearDown() override
    {
        m_page.reset();
        AlderFixture::TearDown();
    }

    // One point: what its button sends, what it shows, the value the technician types
    // (none: the reading stays) and the word its save writes.
    struct PointCase {
        CSetObjProcess* point;
        DeviceFields calibrate;
        QString shown;
        const char* typed;
        DeviceFields saved;
    };
    void CalibrateAndSave(const PointCase& c)
    {
        SCOPED_TRACE(c.point->keyName.toStdString());
        c.point->valueEdit->setText(QStringLiteral("stale"));
        c.point->actionButton->click();
        EXPECT_EQ(TakeWrites(), QList<DeviceFields>{c.calibrate});
        EXPECT_EQ(c.point->valueEdit->text(), c.shown);
        if (c.typed)
            c.point->valueEdit->setText(QString::fromUtf8(c.typed));
        // Only this point ticked; the boxes of this page leave the other points' controls alone.
        for (CSetObjProcess* point : std::as_const(Page().pointsInfo.points))
            point->labelCheck->setChecked(point == c.point);
        Page().saveButton->click();
        EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{c.saved, RegularWrite(352, 0, 13)}));
    }

private:
    std::unique_ptr<SetAlderCalibrateDlg> m_page;
};

} // namespace

TEST_F(AlderCalibration, EachPointOfANormalModel)
{
    SetAlderCalibrateDlg& page = Page();
    EXPECT_EQ(Column(Key), (QStringList{"CalibInput4mA", "CalibInput20mA", "CalibInput1V", "CalibInput10V",
                                        "CalibOutput4mA", "CalibInput20mA", "CalibOutput1V", "CalibOutput10V"}));
    EXPECT_EQ(Column(Button), (QStringList{"4mA", "20mA", "1V", "10V", "4mA", "20mA", "1V", "10V"}));
    EXPECT_EQ(Column(Unit), (QStringList{"-", "-", "-", "-", "mA", "mA", "V", "V"}));
    EXPECT_EQ(page.selectVariablesButton, nullptr) << "nothing is read back";

    const PointCase cases[] = {
        {&page.calibInput4mA, {5, 282, 0}, "6560", nullptr, RegularWrite(282, 6560)},
        {&page.calibInput20mA, {5, 284, 0}, "32770", "32771", RegularWrite(284, 32771)},
        {&page.calibInput1V, {4, 286, 0}, "3280", nullptr, RegularWrite(286, 3280)},
        {&page.calibInput10V, {4, 288, 0}, "32770", nullptr, RegularWrite(288, 32770)},
        {&page.calibOutput4mA, {7, 302, 2640}, "", "4.001", RegularWrite(302, 4001)},
        {&page.calibOutput20mA, {7, 304, 13142}, "", "20.000", RegularWrite(304, 20000)},
        {&page.calibOutput1V, {6, 306, 1328}, "", "1.0002", RegularWrite(306, 2500)},
        {&page.calibOutput10V, {6, 308, 13132}, "", "10.000", RegularWrite(308, 25000)},
    };
    TakeWrites();
    for (const PointCase& c : cases)
        CalibrateAndSave(c);
    EXPECT_EQ(EndCommands(), 8);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// Both sides bipolar: the 4 mA and 20 mA positions calibrate −10 V and 10 V with signed
// words; the 1 V and 10 V points are not on the page, so a save of everything leaves
// their stored calibration alone.
TEST_F(AlderCalibration, BipolarSidesUseSignedWordsAndNeverSaveTheirHiddenPoints)
{
    UseModel("负电压", "负电压");
    SetAlderCalibrateDlg& page = Page();
    EXPECT_EQ(Column(Key), (QStringList{"CalibInputP1V", "CalibInputP10V", "CalibOutputP10V", "CalibInputPP10V"}));
    EXPECT_EQ(Column(Button), (QStringList{"-10V", "10V", "-10V", "10V"}));
    EXPECT_EQ(Column(Unit), (QStringList{"-", "-", "V", "V"}));

    SetLive(u"code-minus10v", 65535);
    const PointCase cases[] = {
        {&page.calibInput4mA, {5, 290, 0}, "-1", nullptr, RegularWrite(290, 65535)},
        {&page.calibInput20mA, {5, 292, 0}, "32760", nullptr, RegularWrite(292, 32760)},
        {&page.calibOutput4mA, {7, 310, 8948}, "", "-9.9990", RegularWrite(310, 40539)},
        {&page.calibOutput20mA, {7, 312, 14850}, "", "9.9990", RegularWrite(312, 24997)},
    };
    TakeWrites();
    for (const PointCase& c : cases)
        CalibrateAndSave(c);

    const uint16_t stored[] = {Cell(286), Cell(288), Cell(306), Cell(308)};
    for (CSetObjProcess* point : std::as_const(Page().pointsInfo.points))
        point->labelCheck->setChecked(true);
    Page().saveButton->click();
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{RegularWrite(290, 65535), RegularWrite(292, 32760),
                                                 RegularWrite(310, 40539), RegularWrite(312, 24997),
                                                 RegularWrite(352, 0, 13)}));
    EXPECT_EQ((std::vector<uint16_t>{Cell(286), Cell(288), Cell(306), Cell(308)}),
              (std::vector<uint16_t>(std::begin(stored), std::end(stored))));
}

TEST_F(AlderCalibration, SavingWithEveryBoxClearedSendsOnlyTheEndCommand)
{
    Page().selectPointsButton->click();
    for (const CSetObjProcess* point : std::as_const(Page().pointsInfo.points))
        ASSERT_FALSE(point->IsTicked()) << point->keyName.toStdString();
    TakeWrites();
    Page().saveButton->click();
    EXPECT_EQ(TakeWrites(), QList<DeviceFields>{RegularWrite(352, 0, 13)});
    Page().selectPointsButton->click();  // the flag lives for the whole program run
}

// No point has limits, so only the check for a value stands between an empty box and a 0
// written over the stored calibration: a ticked point left empty, or emptied by a
// measurement that failed, is refused with the empty-value message and the focus on its
// box, and nothing at all is sent, not even the end command.
TEST_F(AlderCalibration, AnEmptyTickedPointStopsTheSaveBeforeAnythingIsSent)
{
    SetAlderCalibrateDlg& page = Page();
    mainWindow.show();
    mainWindow.activateWindow();
    const struct {
        const char* language;
        bool measurementFails;  // else the 4 mA point is measured and the others left empty
        CSetObjProcess* refused;
        const char* message;
    } cases[] = {
        {"English", false, &page.calibInput20mA, "Error|Values Can Not Be Null！"},
        {"Chinese", false, &page.calibInput20mA, "Error|输入20mA标定值不得为空！"},
        {"English", true, &page.calibInput4mA, "Error|Values Can Not Be Null！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.measurementFails ? " failed measurement" : ""));
        g_strLanguage = QString::fromLatin1(c.language);
        for (CSetObjProcess* point : std::as_const(page.pointsInfo.points))
            point->valueEdit->clear();
        page.calibInput4mA.valueEdit->setText(QStringLiteral("stale"));
        if (c.measurementFails)
            line->WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::NoReply, 0, 0}, nullptr); });
        page.calibInput4mA.actionButton->click();
        line->WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::None, 0, 0}, nullptr); });
        ASSERT_EQ(page.calibInput4mA.valueEdit->text().isEmpty(), c.measurementFails);
        page.CheckPoints(page.pointsInfo, true);
        TakeWrites();
        const int endCommands = EndCommands();
        messages.Clear();

        page.saveButton->click();
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(c.refused->valueEdit->hasFocus());
        EXPECT_TRUE(TakeWrites().isEmpty());
        EXPECT_EQ(EndCommands(), endCommands);
    }
}
