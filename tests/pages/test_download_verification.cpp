#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "CMyProgressCtrl.h"
#include "CedarPageFixture.h"
#include "ConfigDlg.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "MaplePageFixture.h"
#include "VerifyAfterDownloadSetting.h"
#include "VeskPageFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// The device acknowledges every write to this register and keeps none of them.
void DropWritesAt(SimulatedLine& line, uint16_t address)
{
    line.WithEngine([address](DeviceEngine& engine) {
        QString error;
        EXPECT_TRUE(engine.SetFault({Fault::DropWrite, address, 0}, &error)) << error.toStdString();
    });
}

QLabel* Mark(ConfigDlg& workspace, const char* key)
{
    return qobject_cast<QLabel*>(workspace.FindObject(QString::fromLatin1(key))->markCtrl);
}

// The demo's Maple MPL-R11 in the workspace, uploaded, with the upper range changed from
// 100 to 150 °C (device word 400 -> 450) and verification on for this run.
class MapleVerification : public MaplePageFixture {
protected:
    void SetUp() override
    {
        MaplePageFixture::SetUp();
        UseModel(QStringLiteral("MPL-R11"));
        workspace = std::make_unique<ConfigDlg>(&manager);
        workspace->show();
        workspace->BuildPages();
        workspace->UseVerificationForThisRun(true);
        ASSERT_TRUE(workspace->UploadAllPages());
        workspace->FindObject(QStringLiteral("TemUpperCH1"))->editCtrl->setText(QStringLiteral("150"));
    }

    std::unique_ptr<ConfigDlg> workspace;
};

class CedarVerification : public CedarPageFixture {
protected:
    void SetUp() override
    {
        CedarPageFixture::SetUp();
        Start(Family::Cedar);
    }
};

class VeskVerification : public VeskPageFixture {
protected:
    void SetUp() override
    {
        VeskPageFixture::SetUp();
        StartDevice(Device::Converter);
        ConfigData().currentModel.typeDlgDevInfo = QStringLiteral("DevInfo_Vesk_VMA");
        ConfigData().currentModel.typeDlgInput = QStringLiteral("InputInfo_Vesk_VMA");
    }
};

} // namespace

TEST_F(MapleVerification, EveryValueWrittenReadsBackAndIsMarked)
{
    QList<int> bar;
    QObject::connect(workspace->Progress(), &QProgressBar::valueChanged, [&bar](int value) { bar << value; });
    ASSERT_TRUE(workspace->DownloadAllPages());
    const DownloadReport& report = workspace->LastDownload();
    // The bar starts again for the reading back and steps once per read to full.
    const QList<int> reading = bar.mid(bar.lastIndexOf(0) + 1);
    EXPECT_GE(reading.size(), report.verified);
    EXPECT_TRUE(std::is_sorted(reading.begin(), reading.end()));
    EXPECT_EQ(bar.last(), CMyProgressCtrl::kMaximum);
    EXPECT_TRUE(report.verifiedRun);
    EXPECT_EQ(report.verified, report.written - 1);  // the closing parameter only commands
    EXPECT_EQ(report.notVerifiable, (QStringList{QStringLiteral("closing command"), QStringLiteral("reference table")}));
    EXPECT_EQ(workspace->StatusLine()->text(),
              QStringLiteral("Download verified: %1 parameters; not verifiable: closing command, reference table")
                  .arg(report.verified));
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 450);
    QLabel* mark = Mark(*workspace, "TemUpperCH1");
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->text(), QStringLiteral("√"));
    EXPECT_EQ(mark->toolTip(), QStringLiteral("Verified"));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// A device that acknowledges the upper range but keeps its old value: unnoticed without
// verification, named on the status line and marked with it, in either language.
TEST_F(MapleVerification, AWriteTheDeviceIgnoredIsNamedAndMarked)
{
    DropWritesAt(*line, MapleFamily::kUpperCH1);
    const struct {
        bool verify;
        const char* language;
        bool downloaded;
        const char* status;
        const char* mark;
        const char* tip;
    } cases[] = {
        {false, "English", true, "Parameter Download Complete!", "√", ""},
        {true, "English", false, "Verification failed, the device holds other values for: Upper range", "×",
         "Written 0x1C2, the device holds 0x190"},
        {true, "", false, "校验失败，设备中的值不同：量程上限", "×", "写入0x1C2，设备中为0x190"},
    };
    for (const auto& c : cases) {
        g_strLanguage = QString::fromUtf8(c.language);
        workspace->UseVerificationForThisRun(c.verify);
        EXPECT_EQ(workspace->DownloadAllPages(), c.downloaded) << c.language << c.verify;
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(workspace->LastDownload().verifiedRun, c.verify);
        QLabel* mark = Mark(*workspace, "TemUpperCH1");
        EXPECT_FALSE(mark->isHidden());
        EXPECT_EQ(mark->text(), QString::fromUtf8(c.mark));
        EXPECT_EQ(mark->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 400);
        // The parameters beside it are verified all the same.
        EXPECT_EQ(Mark(*workspace, "TemLowerCH1")->text(), QStringLiteral("√"));
    }
}

// A download the device stops answering part way (at the upper range, on the input page)
// fails there, and its report still counts what reached the device before.
TEST_F(MapleVerification, AFailedDownloadCountsWhatItWroteBeforeTheFailure)
{
    ASSERT_TRUE(workspace->DownloadAllPages());
    const int whole = workspace->LastDownload().written;
    line->WithEngine([](DeviceEngine& engine) {
        QString error;
        EXPECT_TRUE(engine.SetFault({Fault::RefuseWrite, MapleFamily::kUpperCH1, 0}, &error)) << error.toStdString();
    });
    EXPECT_FALSE(workspace->DownloadAllPages());
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Failed!"));
    const DownloadReport& failed = workspace->LastDownload();
    EXPECT_GT(failed.written, 0);
    EXPECT_LT(failed.written, whole);
    EXPECT_FALSE(failed.discarded);
}

TEST_F(MapleVerification, TheBoxIsRememberedPerUserButNotForOneRun)
{
    kVerifyAfterDownload.Store(false);
    {
        ConfigDlg fresh(&manager);
        EXPECT_FALSE(fresh.VerifyBox()->isChecked());
        EXPECT_EQ(fresh.VerifyBox()->text(), QStringLiteral("Verify after download"));
        fresh.UseVerificationForThisRun(true);
        EXPECT_FALSE(kVerifyAfterDownload.Stored());
        fresh.VerifyBox()->setChecked(false);
        fresh.VerifyBox()->setChecked(true);  // as the user clicks it
        EXPECT_TRUE(kVerifyAfterDownload.Stored());
    }
    ConfigDlg later(&manager);
    EXPECT_TRUE(later.VerifyBox()->isChecked());
    kVerifyAfterDownload.Store(false);
}

// Cedar writes wait for the commit that closes the download, so they are read after it:
// a value the device dropped, and every value when the user chose not to make them
// effective, read back as the device had them.
TEST_F(CedarVerification, ValuesAreReadBackAfterTheCommit)
{
    const struct {
        std::optional<uint16_t> dropped;
        MsgAnswer effective;
        bool passes;
        const char* status;
    } cases[] = {
        {std::nullopt, MsgAnswer::Yes, true, "Download verified: %1 parameters; not verifiable: closing command"},
        {58, MsgAnswer::Yes, false, "Verification failed, the device holds other values for: Upper limit"},
        {std::nullopt, MsgAnswer::No, false, "Verification failed, the device holds other values for: Upper limit"},
    };
    ConfigDlg workspace(&manager);
    workspace.BuildPages();
    workspace.UseVerificationForThisRun(true);
    for (const auto& c : cases) {
        line->WithEngine([](DeviceEngine& engine) { engine.SetFault({}, nullptr); });
        if (c.dropped)
            DropWritesAt(*line, *c.dropped);
        SetEffective(58, 4, std::bit_cast<uint32_t>(100.0f));
        ASSERT_TRUE(workspace.UploadAllPages());
        Enter(*workspace.Pages()[1], "TemUpper", QStringLiteral("150"));
        messages.QueueAnswers({c.effective});
        EXPECT_EQ(workspace.DownloadAllPages(), c.passes);
        const QString status = QString::fromUtf8(c.status);
        EXPECT_EQ(workspace.StatusLine()->text(),
                  c.passes ? status.arg(workspace.LastDownload().verified) : status);
        EXPECT_EQ(EffectiveFloat(58), c.passes ? 150.0f : 100.0f);
        EXPECT_EQ(workspace.LastDownload().discarded, c.effective == MsgAnswer::No);
    }
}

// Modbus settings are read back with function 3 from the slave they were written to; the
// closing command, which the device does not answer, is not verifiable.
TEST_F(VeskVerification, HoldingRegistersAreReadBack)
{
    const struct {
        std::optional<uint16_t> dropped;
        bool passes;
        const char* status;
        uint16_t kept;
    } cases[] = {
        {std::nullopt, true, "Download verified: 4 parameters; not verifiable: closing command", 125},
        {22, false, "Verification failed, the device holds other values for: Upper Input", 200},
    };
    for (const auto& c : cases) {
        SetWord(22, 200);
        if (c.dropped)
            DropWritesAt(*line, *c.dropped);
        ConfigDlg workspace(&manager);
        workspace.BuildPages();
        ASSERT_EQ(workspace.Pages().size(), 2);
        workspace.UseVerificationForThisRun(true);
        ASSERT_TRUE(workspace.UploadAllPages());
        Enter(*workspace.Pages()[1], "InputUpper", QStringLiteral("12.5"));
        EXPECT_EQ(workspace.DownloadAllPages(), c.passes);
        EXPECT_EQ(workspace.StatusLine()->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(Word(22), c.kept);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    }
}
