// The line traffic window: opened from the main window, listening only while shown and
// not paused, its rows bounded, filtered, copied and saved as shown.
#include "CConfigXmlData.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "CsvLine.h"
#include "Language.h"
#include "LineTrafficDlg.h"
#include "LineTrafficModel.h"
#include "MessageRecorder.h"
#include "MiniInstallation.h"
#include "TrafficExport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test builds its own window; the fixture only pins the interface language and keeps a
// message recorder alive for the whole test.
class LineTrafficWindow : public ::testing::Test {
protected:
    // The title and button checks compare against English captions; TearDown clears the language
    // so the next test starts without one.
    void SetUp() override { g_strLanguage = QStringLiteral("English"); }
    void TearDown() override { g_strLanguage.clear(); }

    // A request on `port` and its reply: two rows.
    static void Exchange(LineTrafficDlg& window, unsigned port, char address)
    {
        // The byte at index 3 of both frames is overwritten with `address`, and the decoded
        // summaries show it as the address.
        const QByteArray request = QByteArray::fromHex("aa020000000055").replace(3, 1, QByteArray(1, address));
        const QByteArray reply = QByteArray::fromHex("aa020000123455").replace(3, 1, QByteArray(1, address));
        // The recorder is fed directly, request before reply, so each exchange adds a Sent row and
        // then a Received row.
        window.Recorder().OnTraffic({TrafficKind::Sent, port, "COMforRegular", request, {}});
        window.Recorder().OnTraffic({TrafficKind::Received, port, "COMforRegular", reply, {}});
    }

    // Reads the rows the model shows after its filters, each prefixed with its port, so one string
    // checks port, order and decoding at once.
    static QStringList Decoded(LineTrafficDlg& window)
    {
        QStringList rows;
        for (const TrafficEntry* entry : window.Model().AllEntries())
            rows << QString::asprintf("COM%u ", entry->port) + entry->summary;
        return rows;
    }

    // Catches message boxes and answers file dialogs from queued paths, so saving runs without a
    // real dialog.
    MessageRecorder messages;
};

} // namespace

TEST_F(LineTrafficWindow, ListensOnlyWhileShownAndNotPaused)
{
    LineTrafficDlg window;
    EXPECT_EQ(window.windowTitle(), "Line traffic");
    // Before show() nothing listens; after it, listening follows the pause state, and closing the
    // window stops it and leaves no global listener set.
    EXPECT_FALSE(window.Recorder().IsListening());
    window.show();
    EXPECT_TRUE(window.Recorder().IsListening());
    window.findChild<QPushButton*>("pauseButton")->click();
    EXPECT_FALSE(window.Recorder().IsListening());
    EXPECT_TRUE(window.findChild<QLabel*>("trafficStatus")->text().endsWith(" · paused"));
    window.SetPaused(false);
    EXPECT_TRUE(window.Recorder().IsListening());
    window.close();
    EXPECT_FALSE(window.Recorder().IsListening());
    EXPECT_EQ(LineTrafficListener(), nullptr);
}

TEST_F(LineTrafficWindow, KeepsTheLastRowsAndFiltersByPortAndText)
{
    // A ring of 5 rows, so the 8 rows below overflow it.
    LineTrafficDlg window(nullptr, 5);
    window.show();
    // Addresses 1 and 3 go to COM3, 2 and 4 to COM4; of the 8 rows the last 5 stay: the reply of
    // 2, then both rows of 3 and of 4.
    for (char address = 1; address <= 4; ++address)
        Exchange(window, address % 2 ? 3 : 4, address); // 8 rows into a ring of 5
    window.Update();
    EXPECT_EQ(Decoded(window), (QStringList{"COM4 command 2, address 2 (0x0002), data 0x1234 (4660)",
                                            "COM3 command 2, address 3 (0x0003), data 0x0000 (0)",
                                            "COM3 command 2, address 3 (0x0003), data 0x1234 (4660)",
                                            "COM4 command 2, address 4 (0x0004), data 0x0000 (0)",
                                            "COM4 command 2, address 4 (0x0004), data 0x1234 (4660)"}));
    EXPECT_EQ(window.findChild<QLabel*>("trafficStatus")->text(), "5 shown, 5 kept (the last 5)");

    auto* port = window.findChild<QComboBox*>("portFilter");
    ASSERT_EQ(port->count(), 3); // all, COM3, COM4
    port->setCurrentIndex(port->findText("COM3"));
    EXPECT_EQ(window.Model().rowCount(), 2);
    // No summary contains "12 34", since they write 0x1234, so the match comes from another
    // column; with the port filter only the COM3 reply of address 3 remains.
    window.findChild<QLineEdit*>("textFilter")->setText("12 34");
    EXPECT_EQ(Decoded(window), QStringList{"COM3 command 2, address 3 (0x0003), data 0x1234 (4660)"});

    // New rows that pass come in; the ones the ring drops go.
    Exchange(window, 3, 5);
    // The ring now holds the reply of 3, both rows of 4 and both of 5; of these only the COM3
    // replies of 3 and 5 pass.
    window.Update();
    EXPECT_EQ(Decoded(window), (QStringList{"COM3 command 2, address 3 (0x0003), data 0x1234 (4660)",
                                            "COM3 command 2, address 5 (0x0005), data 0x1234 (4660)"}));
    Exchange(window, 4, 6);
    Exchange(window, 4, 6);
    // Four more rows push out every row but the reply of 5, so the shown list shrinks although no
    // filter changed.
    window.Update();
    EXPECT_EQ(Decoded(window), QStringList{"COM3 command 2, address 5 (0x0005), data 0x1234 (4660)"});

    // Clearing empties the recorder's ring as well as the model.
    window.findChild<QPushButton*>("clearButton")->click();
    EXPECT_EQ(window.Model().rowCount(), 0);
    EXPECT_EQ(window.Recorder().Ring().Size(), 0);
}

TEST_F(LineTrafficWindow, CopiesTheSelectedRows)
{
    LineTrafficDlg window;
    window.show();
    Exchange(window, 3, 1);
    Exchange(window, 3, 2);
    window.Update();
    auto* table = window.findChild<QTableView*>("trafficTable");
    // Row 3 is selected before row 1, yet the clipboard holds them as Entries({1, 3}) yields them.
    table->selectionModel()->select(window.Model().index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(window.Model().index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.findChild<QPushButton*>("copyButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), TrafficText(window.Model().Entries({1, 3})));
    // Two rows give three CRLF line ends in the copied text.
    EXPECT_EQ(QGuiApplication::clipboard()->text().count("\r\n"), 3);
}

TEST_F(LineTrafficWindow, SavesTheRowsShownAsTextOrCsv)
{
    QTemporaryDir folder;
    LineTrafficDlg window;
    window.show();
    Exchange(window, 3, 1);
    Exchange(window, 4, 2);
    window.Update();
    // The text filter also matches the port name, leaving only the COM4 exchange's two rows.
    window.findChild<QLineEdit*>("textFilter")->setText("COM4");
    const QList<const TrafficEntry*> shown = window.Model().AllEntries();
    ASSERT_EQ(shown.size(), 2);

    struct Case {
        const char* file;
        QString contents;
    };
    // The upper-case ".CSV" still selects CSV, so the extension is matched regardless of case.
    const Case cases[] = {{"traffic.txt", TrafficText(shown)}, {"traffic.CSV", TrafficCsv(shown)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        messages.FileDialogs().QueuePaths({folder.filePath(c.file)});
        window.findChild<QPushButton*>("saveButton")->click();
        QFile file(folder.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both formats are written as UTF-8 with a byte-order mark ahead of the text.
        EXPECT_EQ(file.readAll(), QByteArray(kUtf8ByteOrderMark) + c.contents.toUtf8());
    }
    EXPECT_EQ(messages.FileDialogs().Requests().value(0).caption, "Save line traffic");
    EXPECT_TRUE(messages.Texts().isEmpty());

    // A file in a folder that does not exist cannot be created; SaveRows reports exactly one error
    // naming the path and then a reason.
    const QString unwritable = folder.filePath("missing/traffic.txt");
    messages.FileDialogs().QueuePaths({unwritable});
    window.SaveRows();
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith("error|Cannot write " + unwritable + ": "))
        << qPrintable(messages.Texts()[0]);
}

TEST_F(LineTrafficWindow, OpensFromTheButtonBesideTheTabsAndByF12)
{
    MiniInstallation installation;
    for (const char* language : {"English", "Chinese"}) {
        SCOPED_TRACE(language);
        // Configuration is reset and the frame rewritten for each language, so the main window
        // takes its caption in that language.
        ConfigData() = CConfigXmlData();
        installation.WriteFrame("Factory", QString::fromUtf8(language),
                                "<T releaseName=\"Factory\" ModelSelectDlg=\"true\" AboutDlg=\"true\"/>");
        CTesselDlg dialog;
        ASSERT_TRUE(dialog.Initialise());
        dialog.show();
        auto* button = dialog.Tab()->findChild<QPushButton*>("lineTrafficButton");
        ASSERT_NE(button, nullptr);
        const QString caption = Tr("Line traffic", "通讯监视");
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(dialog.LineTraffic(), nullptr); // nothing made, nothing listening, until asked
        button->click();
        ASSERT_NE(dialog.LineTraffic(), nullptr);
        EXPECT_TRUE(dialog.LineTraffic()->isVisible());
        EXPECT_EQ(dialog.LineTraffic()->windowTitle(), caption);
        // Closing unregisters the listener, while the dialog keeps the window object for the next
        // opening.
        dialog.LineTraffic()->close();
        EXPECT_EQ(LineTrafficListener(), nullptr);
        // The F12 shortcut only reaches the dialog while it is the active window.
        QApplication::setActiveWindow(&dialog);
        QTest::keyClick(&dialog, Qt::Key_F12);
        EXPECT_TRUE(dialog.LineTraffic()->isVisible());
    }
}
