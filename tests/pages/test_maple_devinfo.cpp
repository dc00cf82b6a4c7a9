#include "ConfigMapleDevInfoDlg.h"
#include "MaplePageFixture.h"

#include "CConfigObjProcess.h"

#include "CObjDatePickerProcess.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using MapleDevInfo = MaplePageFixture;

TEST_F(MapleDevInfo, UploadShowsWhatTheDeviceHolds)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleDevInfoDlg page(&manager);
    Attach(page);
    EXPECT_EQ(Keys(page), (QStringList{"DevType", "DevID", "DatePickerDev", "DevFirmVer"}));
    SetCell(MapleFamily::kDeviceNumberHigh, 0xFFFF);  // the top bit set

    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "DevType").editCtrl->text(), QStringLiteral("Thermal Res"));
    EXPECT_EQ(Param(page, "DevID").editCtrl->text(), QStringLiteral("4294945459"));
    EXPECT_EQ(Param(page, "DatePickerDev").valueText, QStringLiteral("2024-3-7"));
    EXPECT_EQ(Param(page, "DatePickerDev").dateCtrl->date(), QDate(2024, 3, 7));
    EXPECT_EQ(Param(page, "DevFirmVer").editCtrl->text(), QStringLiteral("1.05"));
    EXPECT_TRUE(messages.Texts().isEmpty());

    // What was uploaded goes back unchanged.
    SetCell(MapleFamily::kDeviceNumberHigh, 0);
    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberHigh), 0xFFFF);
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberLow), 43699);
}

TEST_F(MapleDevInfo, DownloadSplitsTheNumberKeepsTheGraduationByteAndWritesTheModelsType)
{
    UseModel(QStringLiteral("MPL-T11L"));  // a thermocouple model
    SetCell(MapleFamily::kYearAndGraduation, 30 << 8 | 17);
    ConfigMapleDevInfoDlg page(&manager);
    Attach(page);
    Type(page, QStringLiteral("DevType"), QStringLiteral("Thermal Res"));
    Type(page, QStringLiteral("DevID"), QStringLiteral("70000"));
    Param(page, "DatePickerDev").dateCtrl->setDate(QDate(2024, 3, 7));
    Type(page, QStringLiteral("DevFirmVer"), QStringLiteral("9.99"));

    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberLow), 4464);
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberHigh), 1);
    EXPECT_EQ(Cell(MapleFamily::kYearAndGraduation), 24 << 8 | 17);
    EXPECT_EQ(Cell(MapleFamily::kMonthAndDay), 307);
    // The type comes from the model, whatever the text said.
    EXPECT_EQ(Cell(MapleFamily::kDeviceType), 2);
    EXPECT_EQ(Param(page, "DevType").editCtrl->text(), QStringLiteral("Thermocouple"));
    // The firmware version is read only.
    EXPECT_EQ(Cell(MapleFamily::kFirmwareVersion), 105);
    for (CConfigObjProcess* object : std::as_const(page.pageInfo.objects))
        EXPECT_FALSE(object->markCtrl->isHidden()) << object->keyName.toStdString();
}

TEST_F(MapleDevInfo, ADateOutsideTheCalendarFailsTheUpload)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleDevInfoDlg page(&manager);
    Attach(page);
    const struct {
        uint16_t yearAndGraduation;
        uint16_t monthAndDay;
    } cases[] = {{24 << 8 | 1, 1307}, {24 << 8 | 1, 332}, {24 << 8 | 1, 300}, {101 << 8 | 1, 101}};
    for (const auto& c : cases) {
        messages.Clear();
        SetCell(MapleFamily::kYearAndGraduation, c.yearAndGraduation);
        SetCell(MapleFamily::kMonthAndDay, c.monthAndDay);
        EXPECT_FALSE(page.UploadAll()) << c.monthAndDay;
        EXPECT_EQ(messages.Texts(), QStringList{"Error|Wrong Date"}) << c.monthAndDay;
    }
    SetCell(MapleFamily::kYearAndGraduation, 100 << 8 | 1);
    SetCell(MapleFamily::kMonthAndDay, 1231);
    EXPECT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "DatePickerDev").valueText, QStringLiteral("2100-12-31"));
}

// Device numbers are 32-bit unsigned: one from 2^31 up is written in full, read back as
// it was typed, and can be typed again (the field takes digits only).
TEST_F(MapleDevInfo, DeviceNumbersFromTwoToTheThirtyFirstUpRoundTrip)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleDevInfoDlg page(&manager);
    Attach(page);
    ASSERT_TRUE(page.UploadAll());
    QLineEdit* number = Param(page, "DevID").editCtrl;
    number->clear();
    QTest::keyClicks(number, "2403070001");
    ASSERT_EQ(number->text(), QStringLiteral("2403070001"));

    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberLow), 0xF031);
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberHigh), 0x8F3B);

    number->clear();
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(number->text(), QStringLiteral("2403070001"));

    // A number of more than 32 bits is refused before anything is written.
    number->setText(QStringLiteral("4294967296"));
    EXPECT_FALSE(page.CheckAll());
    EXPECT_EQ(messages.Texts(),
              QStringList{"Error|Device NumberBeyond The Preset Range:0-4294967295,Please Re-enter."});
}

// A picker the device has not filled starts at today's date, as a native one does, not
// at some default date that could be written as the inspection date.
TEST_F(MapleDevInfo, AnUnreadInspectionDateStartsAtToday)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleDevInfoDlg page(&manager);
    Attach(page);
    CConfigObjProcess& date = Param(page, "DatePickerDev");
    date.ValueToScreen();  // an empty value text leaves the picker where it is
    date.ScreenToValue();
    const QDate shown = date.dateCtrl->date();
    EXPECT_LE(qAbs(shown.daysTo(QDate::currentDate())), 1);  // the test may run across midnight
    EXPECT_EQ(date.valueText, CObjDatePickerProcess::FormatDate(shown));
}

TEST_F(MapleDevInfo, ReadOnlyFieldsTakeNeitherTypingNorPaste)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleDevInfoDlg page(&manager);
    Attach(page);
    QGuiApplication::clipboard()->setText(QStringLiteral("9.99"));
    for (const char* key : {"DevType", "DevFirmVer"}) {
        QLineEdit* edit = Param(page, key).editCtrl;
        EXPECT_TRUE(edit->isReadOnly()) << key;
        edit->setText(QStringLiteral("1.05"));
        QTest::keyClicks(edit, "7");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("1.05")) << key;
    }
}
