/*
 * Checks that the configuration workspace reports a device number only after a transfer actually
 * read it from the simulated device or wrote it there, and forgets it after a failed read or
 * cleared pages. The fixture builds the workspace on the shared manager for one model, then seeds
 * the two cells that hold the number.
 */
#include "ConfigDlg.h"
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "DeviceEngine.h"

#include <QLineEdit>

// What the configuration workspace tells other pages (a monitor recording) of the device's
// number: only what it read from the device or wrote to it.
namespace {

class DeviceNumberKnown : public MaplePageFixture {
protected:
    void SetUp() override
    {
        MaplePageFixture::SetUp();
        UseModel(QStringLiteral("MPL-R11"));
        workspace = std::make_unique<ConfigDlg>(&manager);
        workspace->BuildPages();
        // The number is split over two cells, low part 4711 and high part 1, and is expected back
        // as 1 << 16 | 4711 = 70247.
        SetCell(MapleFamily::kDeviceNumberLow, 4711);
        SetCell(MapleFamily::kDeviceNumberHigh, 1);
    }
    CConfigObjProcess& Number() const { return *workspace->FindObject(QStringLiteral("DevID")); }
    void SetFault(Fault kind)
    {
        line->WithEngine([kind](DeviceEngine& engine) { engine.SetFault({kind, 0, 0}, nullptr); });
    }

    std::unique_ptr<ConfigDlg> workspace;
};

} // namespace

TEST_F(DeviceNumberKnown, IsWhatTheLastTransferOfTheNumberReadOrWrote)
{
    EXPECT_EQ(workspace->KnownDeviceNumber(), "") << "nothing read yet";
    // With its row unchecked, the upload skips the number, so nothing becomes known.
    Number().labelCheck->setChecked(false);
    ASSERT_TRUE(workspace->UploadAllPages());
    EXPECT_EQ(workspace->KnownDeviceNumber(), "") << "the number was not read";

    Number().labelCheck->setChecked(true);
    ASSERT_TRUE(workspace->UploadAllPages());
    EXPECT_EQ(workspace->KnownDeviceNumber(), "70247");  // 1 << 16 | 4711

    Number().editCtrl->setText(QStringLiteral("815"));
    EXPECT_EQ(workspace->KnownDeviceNumber(), "70247") << "typed is not yet the device's";
    ASSERT_TRUE(workspace->DownloadAllPages());
    EXPECT_EQ(workspace->KnownDeviceNumber(), "815");

    SetFault(Fault::NoReply);
    EXPECT_FALSE(workspace->UploadAllPages());
    EXPECT_EQ(workspace->KnownDeviceNumber(), "") << "a failed read leaves it unknown, not stale";
    SetFault(Fault::None);
    // The download above wrote 815 to the device, so a good read now returns 815, not the seeded
    // 70247.
    ASSERT_TRUE(workspace->UploadAllPages());
    EXPECT_EQ(workspace->KnownDeviceNumber(), "815");
    ASSERT_TRUE(workspace->ClearPages());
    EXPECT_EQ(workspace->KnownDeviceNumber(), "") << "the next pages may talk to another device";
}
