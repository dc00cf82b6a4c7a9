#include "LocalEntryFile.h"
#include "TestPaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kReadyTimeoutMs = 10000;
constexpr int kStartTimeoutMs = 60000;

// The simulator on COM1 of the run's port folder, ended by closing its standard input.
class Simulator {
public:
    explicit Simulator(const QString& portFolder)
    {
        m_process.start(BinaryDir() + QStringLiteral("/tools/devsim/tessel-devsim"),
                        {QStringLiteral("--family"), QStringLiteral("maple"), QStringLiteral("--port"),
                         QStringLiteral("1"), QStringLiteral("--port-dir"), portFolder, QStringLiteral("--no-pacing")});
    }
    ~Simulator()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // True once it says its line is linked.
    bool WaitUntilReady()
    {
        QDeadlineTimer deadline(kReadyTimeoutMs);
        while (!m_output.contains("ready COM1")) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// `tessel --start` on a copy of the demo installation, with a simulated Maple isolator on
// COM1: the start must come through without a single message, reach the configuration
// page and remember the choice.
TEST(UnattendedStart, ReachesTheConfigurationPageOfTheDemoDevice)
{
    QTemporaryDir run;
    ASSERT_TRUE(CopyDemoInstallation(run.path()));
    const QString localEntry = run.filePath(QStringLiteral("ConfigFile/ConfigXML/LocalEntry.xml"));
    // The remembered series is gone, so the first series and model are started (the
    // demo's Maple device); any free UDP port keeps parallel runs apart.
    LocalEntryRecord entry;
    entry.nameOfSeries = QStringLiteral("Retired series");
    entry.nameOfModel = QStringLiteral("Retired model");
    entry.nrComForInstrument = 1;
    entry.extendIP = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(WriteLocalEntry(localEntry, entry));

    const QString ports = run.filePath(QStringLiteral("ports"));
    Simulator device(ports);
    ASSERT_TRUE(device.WaitUntilReady());

    const QString messageLog = run.filePath(QStringLiteral("messages.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TESSEL_PORT_DIR"), ports);
    environment.insert(QStringLiteral("TESSEL_MESSAGE_LOG"), messageLog);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessel.*.debug=false;tessel.app.info=true"));
    environment.remove(QStringLiteral("TESSEL_MESSAGE_ANSWERS"));
    QProcess tessel;
    tessel.setWorkingDirectory(run.path());
    tessel.setProcessEnvironment(environment);
    tessel.start(BinaryDir() + QStringLiteral("/app/tessel"), {QStringLiteral("--start")});
    ASSERT_TRUE(tessel.waitForStarted());

    // Until the start is reported, a message is logged or the program ends.
    QString log;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!log.contains(QStringLiteral("communication started")) && !QFile::exists(messageLog)
           && tessel.state() == QProcess::Running && !deadline.hasExpired()) {
        tessel.waitForReadyRead(200);
        log += QString::fromUtf8(tessel.readAllStandardError());
    }
    const bool stillRunning = tessel.state() == QProcess::Running;
    tessel.terminate();
    if (!tessel.waitForFinished(5000))
        tessel.kill();
    tessel.waitForFinished(5000);

    EXPECT_TRUE(stillRunning) << "the program stays open after the start";
    EXPECT_TRUE(log.contains(QStringLiteral("communication started: Maple 温度隔离器 MPL-R11 COM1 on the tab Config")))
        << log.toStdString();
    QFile messages(messageLog);
    EXPECT_FALSE(messages.exists()) << (messages.open(QIODevice::ReadOnly) ? messages.readAll().toStdString() : "");
    LocalEntryRecord stored;
    ASSERT_TRUE(ReadLocalEntry(localEntry, stored));
    EXPECT_EQ(stored.nameOfSeries, QStringLiteral("Maple 温度隔离器"));
    EXPECT_EQ(stored.nameOfModel, QStringLiteral("MPL-R11"));
    EXPECT_EQ(stored.nrComForInstrument, 1);
}
