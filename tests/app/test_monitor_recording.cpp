// A recording on the monitor page of the whole main window names the device by the number
// that the configuration workspace read from it.
#include "CTesselDlg.h"
#include "ConfigDlg.h"
#include "DemoBench.h"
#include "FileDialogSeam.h"
#include "MapleFamily.h"
#include "MonitorDlg.h"
#include "MonitorValuePage.h"
#include "ScriptedFileDialogPresenter.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MonitorRecordingBench, RowsCarryTheDeviceNumberOnceTheConfigurationHasReadIt)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Maple, QStringLiteral("Maple 温度隔离器"), QStringLiteral("MPL-R11")));
    // The low word 4711 and the high word 1 make the device number 65536 + 4711 = 70247 once the
    // configuration has read it, which is the value the last row expects.
    bench.Device().WithEngine([](DeviceEngine& engine) {
        engine.Memory().Write(MapleFamily::kDeviceNumberLow, 1, 4711);
        engine.Memory().Write(MapleFamily::kDeviceNumberHigh, 1, 1);
    });
    CTesselDlg& main = bench.Main();
    // The monitor workspace stays hidden, so that no polling of its own adds rows.
    auto* page = qobject_cast<MonitorValuePage*>(main.MonitorPage()->CurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->TickVariables({QStringLiteral("GetValuePVCH1")}).isEmpty());

    QTemporaryDir folder;
    ScriptedFileDialogPresenter dialogs;
    // The queued path answers the file dialog that the record click opens; the earlier presenter
    // is put back after the second click so that no later code is served by this one.
    IFileDialogPresenter* previousDialogs = SetFileDialogPresenter(&dialogs);
    dialogs.QueuePaths({folder.filePath(QStringLiteral("bench.csv"))});
    page->recordButton->click();
    // One upload before the configuration read and one after it give the two data rows, so the
    // same column can be compared before and after the read.
    page->UploadVariables();
    ASSERT_TRUE(main.ConfigPage()->UploadAllPages());
    page->UploadVariables();
    page->recordButton->click();
    SetFileDialogPresenter(previousDialogs);

    QFile file(folder.filePath(QStringLiteral("bench.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3);
    // Fields 1 and 2 are the model and the device number; before the read the number field is
    // empty, hence the trailing comma.
    EXPECT_EQ(rows.at(1).section(',', 1, 2), "MPL-R11,") << "not read yet";
    EXPECT_EQ(rows.at(2).section(',', 1, 2), "MPL-R11,70247");  // 1 << 16 | 4711
    EXPECT_TRUE(bench.messages.Messages().isEmpty()) << bench.messages.Texts().join(QLatin1Char('\n')).toStdString();
}
