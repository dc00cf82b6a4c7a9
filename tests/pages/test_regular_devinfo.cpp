// The device-information page base of the Regular-protocol families, in the layout the
// Alder and Birch pages will have: a year byte whose low byte is written as 0, "Wrong date"
// refused under "error". The simulated Maple device serves as the Regular device, so the
// firmware is read where that device keeps it. (The Maple page is tested on its own.)
#include "CRegularDevInfoPage.h"
#include "MaplePageFixture.h"

#include "CConfigObjProcess.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

const CRegularDevInfoPage::Layout kUnusedLowByteLayout = {
    .firmwareRegister = 0x000C,
    .dateLowByte = CRegularDevInfoPage::DateLowByte::Zero,
    .wrongDateEnglish = "Wrong date",
    .refusalCaption = "error",
};

class UnusedLowBytePage : public CRegularDevInfoPage {
public:
    explicit UnusedLowBytePage(CCommManager* manager) : CRegularDevInfoPage(manager, kUnusedLowByteLayout, nullptr)
    {
        AddDeviceInfoRows();
    }
};

constexpr uint16_t kFirmware = 0x000C;

} // namespace

using RegularDevInfo = MaplePageFixture;

TEST_F(RegularDevInfo, NumberDateAndFirmwareInTheSharedRegisters)
{
    UseModel(QStringLiteral("MPL-R11"));
    UnusedLowBytePage page(&manager);
    Attach(page);
    EXPECT_EQ(Keys(page), (QStringList{"DevID", "DatePickerDev", "DevFirmVer"}));
    SetCell(kFirmware, 217);
    SetCell(MapleFamily::kYearAndGraduation, 25 << 8 | 17);
    SetCell(MapleFamily::kMonthAndDay, 1231);

    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "DevFirmVer").editCtrl->text(), QStringLiteral("2.17"));
    EXPECT_EQ(Param(page, "DatePickerDev").valueText, QStringLiteral("2025-12-31"));
    EXPECT_EQ(Param(page, "DevID").editCtrl->text(), QStringLiteral("240307"));

    Type(page, QStringLiteral("DevID"), QStringLiteral("2403070001"));
    Param(page, "DatePickerDev").dateCtrl->setDate(QDate(2024, 3, 7));
    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberLow), 0xF031);
    EXPECT_EQ(Cell(MapleFamily::kDeviceNumberHigh), 0x8F3B);
    EXPECT_EQ(Cell(MapleFamily::kYearAndGraduation), 24 << 8) << "the low byte is written as 0";
    EXPECT_EQ(Cell(MapleFamily::kMonthAndDay), 307);
    EXPECT_EQ(Cell(kFirmware), 217) << "the firmware version is read only";
    EXPECT_TRUE(Param(page, "DevFirmVer").editCtrl->isReadOnly());
}

TEST_F(RegularDevInfo, ADateOutsideTheCalendarFailsTheUploadUnderTheFamilysCaption)
{
    UseModel(QStringLiteral("MPL-R11"));
    UnusedLowBytePage page(&manager);
    Attach(page);
    SetCell(MapleFamily::kMonthAndDay, 1307);
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong date"});
}
