/*
 * A monitor page turns each poll into a MonitorPass of timed readings. ReadingValue decides which
 * shown texts count as numbers. TrendSeriesStore keeps one series per key, with gaps where a value
 * is missing, and hands decimated runs to TrendChart, while MonitorRecorder appends each pass to a
 * CSV file as one row. The pure checks build passes at fixed offsets from kStart, so times and row
 * texts are exact. The page checks tick variables on Cedar and Larch pages, poll with
 * UploadVariables and read back what the store, chart and file hold.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "FileDialogSeam.h"
#include "Language.h"
#include "LarchFamily.h"
#include "MonitCedarValueDlg.h"
#include "MonitLarchValueDlg.h"
#include "MonitorRecorder.h"
#include "ScriptedFileDialogPresenter.h"
#include "TrendChart.h"
#include "TrendSeriesStore.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QTest>
#include <QPushButton>

#include <cmath>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

// The live trend and the recording of the monitor value pages: the pure series store and
// CSV writer, and both on a page polling the simulated transmitter.
namespace {

// A fixed start with a time-zone offset makes every timestamp written to the CSV rows predictable.
const QDateTime kStart = QDateTime::fromString(QStringLiteral("2026-03-01T08:00:00.000+08:00"), Qt::ISODateWithMs);

// Builds a pass at the given number of seconds after kStart. Each reading uses its key as the
// caption, mA as the unit, and an empty text when it has no value.
MonitorPass Pass(double seconds, const QList<std::pair<QString, std::optional<double>>>& values)
{
    // Seconds become whole milliseconds, so 1.25 gives 1250 ms, which is written as .250 in the
    // row's time.
    MonitorPass pass{kStart.addMSecs(static_cast<qint64>(seconds * 1000)), {}, {}};
    for (const auto& [key, value] : values)
        pass.readings << MonitorReading{key, key, "mA", value ? QString::number(*value) : QString(), value};
    return pass;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened fails the check and yields an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

} // namespace

// Surrounding spaces are accepted, but units, comma decimals, nan, inf and not-applicable or fault
// texts all give no value, so none of them is drawn.
TEST(MonitorReadingValue, OnlyPlainNumbersAreDrawn)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"25.500", 25.5}, {"-200.000", -200}, {" 4.000 ", 4}, {"0.000", 0},
        {"禁用", std::nullopt}, {"Forbidden", std::nullopt}, {"", std::nullopt},  // not applicable, failed
        {"12.0mA", std::nullopt}, {"计算故障", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(TrendSeriesStore, GapsBreakTheLineInsteadOfDrawingZero)
{
    TrendSeriesStore store;
    const std::optional<double> values[] = {4.0, 4.5, std::nullopt, std::nullopt, 5.0, 5.5, std::nullopt};
    for (int second = 0; second < 7; ++second)
        store.Add(Pass(second, {{"Out", values[second]}}));
    // Runs start at the given second with slots of 0.5 s, so each sample stays a point, and each
    // missing value ends a run.
    const auto segments = TrendSeriesStore::Segments(store.AllSeries().at(0), 0, 0.5);
    EXPECT_EQ(segments, (QList<QList<QPointF>>{{{0, 4.0}, {1, 4.5}}, {{4, 5.0}, {5, 5.5}}}));
}

TEST(TrendSeriesStore, SeriesFollowTheValuesOfTheLatestPass)
{
    TrendSeriesStore store;
    store.Add(Pass(0, {{"PV", 20.0}, {"Out", 4.0}}));
    // A pass without PV shows that PV was unticked, which ends its series.
    store.Add(Pass(1, {{"Out", 4.1}}));  // PV unticked
    store.Add(Pass(2, {{"PV", 21.0}, {"Out", 4.2}}));  // ticked again: starts afresh
    ASSERT_EQ(store.AllSeries().size(), 2);
    EXPECT_EQ(store.AllSeries().at(0).key, "PV");
    // When PV returns, its series starts again with only the new sample.
    EXPECT_EQ(store.AllSeries().at(0).samples.size(), 1u);
    EXPECT_EQ(store.AllSeries().at(1).samples.size(), 3u);
    EXPECT_DOUBLE_EQ(store.LatestSeconds(), 2);
}

TEST(TrendSeriesStore, KeepsOnlyTheWindowAndDecimatesWithoutLosingSpikes)
{
    // A 60 s window over samples 0 to 3600 keeps seconds 3540 to 3600 inclusive, which is 61
    // samples.
    TrendSeriesStore store(60);
    for (int second = 0; second <= 3600; ++second)
        store.Add(Pass(second, {{"PV", second == 3590 ? 99.0 : 20.0 + (second % 2) * 0.1}}));
    const TrendSeriesStore::Series& series = store.AllSeries().at(0);
    EXPECT_EQ(series.samples.size(), 61u) << "an hour of polling keeps one window";
    // From 3540 with 6 s slots there are 10 slots; keeping a few extreme points per slot stays at
    // 24 points or fewer while keeping the spike.
    const auto segments = TrendSeriesStore::Segments(series, 3540, 6);
    ASSERT_EQ(segments.size(), 1);
    EXPECT_LE(segments.at(0).size(), 24);
    EXPECT_EQ(segments.at(0).first().x(), 3540) << "nothing before the start asked for";
    EXPECT_TRUE(segments.at(0).contains(QPointF(3590, 99.0))) << "the spike survives decimation";
    EXPECT_EQ(segments.at(0).last(), QPointF(3600, 20.0)) << "the latest value is drawn";
}

TEST(TrendSeriesStore, ALineEndsOnItsLatestValueEvenInsideASlot)
{
    TrendSeriesStore store;
    const double values[] = {5, 9, 7};  // one slot: its lowest, its highest, then the latest
    for (int second = 0; second < 3; ++second)
        store.Add(Pass(second, {{"PV", values[second]}}));
    EXPECT_EQ(TrendSeriesStore::Segments(store.AllSeries().at(0), 0, 10),
              (QList<QList<QPointF>>{{{0, 5}, {1, 9}, {2, 7}}}));
}

TEST(TrendChart, TheLegendFollowsTheSeriesWithCaptionsAndUnits)
{
    TrendSeriesStore store;
    TrendChart chart;
    store.Add(Pass(0, {{"PV", 20.0}, {"Out", 4.0}}));
    store.Add(Pass(1, {{"PV", std::nullopt}, {"Out", 4.1}}));
    store.Add(Pass(2, {{"PV", 21.0}, {"Out", 4.2}}));
    chart.Show(store);
    // Each legend entry is the caption followed by the unit in parentheses, in the order the
    // series were first seen.
    EXPECT_EQ(chart.LegendNames(), (QStringList{"PV (mA)", "Out (mA)"}));
    // The missing PV at second 1 splits the line into two single-point runs.
    EXPECT_EQ(chart.Runs("PV"), (QList<QList<QPointF>>{{{0, 20.0}}, {{2, 21.0}}}));
    store.Add(Pass(3, {{"Out", 4.3}}));  // PV unticked
    chart.Show(store);
    EXPECT_EQ(chart.LegendNames(), QStringList{"Out (mA)"});
    EXPECT_TRUE(chart.Runs("PV").isEmpty());
}

namespace {

// The parts of a widget repainted since the last Clear.
class RepaintedRegion : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Collects every painted region and passes the event on, so the chart still paints
        // normally.
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// A tick repaints only part of the chart: that part must hold every pixel that changed,
// through scrolling, gaps, a spike that widens the value axis and a value unticked, or
// the screen keeps pieces of old lines.
TEST(TrendChart, ATickRepaintsEverythingThatChanged)
{
    TrendSeriesStore store(100);
    TrendChart chart;
    chart.resize(320, 260);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    RepaintedRegion repainted;
    // The filter sits on the viewport because that is the widget whose paint events carry the
    // chart's drawing.
    chart.viewport()->installEventFilter(&repainted);
    QImage shown = chart.viewport()->grab().toImage();
    int partialRepaints = 0;
    for (int second = 0; second < 200; ++second) {
        // Every 37th second from second 5 is a gap, and second 150 adds 40 to widen the value
        // axis. Out stops after second 169, as if it were unticked.
        const std::optional<double> pv = second % 37 == 5 ? std::nullopt
                                                          : std::optional(20 + 5 * std::sin(second / 7.0) + (second == 150) * 40);
        QList<std::pair<QString, std::optional<double>>> values{{"PV", pv}};
        if (second < 170)
            values.append({"Out", 4 + (second % 20) * 0.5});
        store.Add(Pass(second, values));
        chart.Show(store);
        // The region is cleared after Show, because the repaints it schedules only arrive in the
        // event-loop rounds below.
        repainted.region = {};
        // The chart lays out a changed axis in a later round of the event loop.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        const QRegion region = repainted.region;
        const QImage next = chart.viewport()->grab().toImage();
        ASSERT_EQ(next.size(), shown.size());
        int stale = 0;
        for (int y = 0; y < next.height(); ++y) {
            for (int x = 0; x < next.width(); ++x)
                stale += next.pixel(x, y) != shown.pixel(x, y) && !region.contains(QPoint(x, y));
        }
        ASSERT_EQ(stale, 0) << "pixels changed outside the repainted part at second " << second;
        // A tick counts as partial when the repainted box is narrower than a quarter of the
        // viewport.
        partialRepaints += region.boundingRect().width() < next.width() / 4;
        shown = next;
    }
    EXPECT_GT(partialRepaints, 100) << "most ticks repaint only the newest columns";
}

TEST(MonitorRecorder, WritesAHeaderWithUnitsAndOneCompleteRowPerPass)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("rec.csv");
    const QString language = g_strLanguage;
    g_strLanguage = QStringLiteral("English");
    MonitorRecorder recorder;
    // The language at Start sets the fixed column names. Captions are written as given, with the
    // unit in parentheses unless the unit is empty.
    ASSERT_TRUE(recorder.Start(path, "TX-1", {{"PV", "主变量", "℃"}, {"Alarm", "告警状态", ""}}));
    g_strLanguage = language;
    MonitorPass pass = Pass(1.25, {});
    pass.readings << MonitorReading{"PV", "主变量", "℃", "25.500", 25.5}
                  << MonitorReading{"Alarm", "告警状态", "", "He said \"no\"", std::nullopt};
    // A comma in a cell, or a quote, which is doubled, makes the cell quoted, as the expected row
    // shows.
    pass.deviceNumber = "A,7";
    ASSERT_TRUE(recorder.Write(pass));
    ASSERT_TRUE(recorder.Write(Pass(2, {})));  // nothing read, number not known: empty cells
    // Every row is on disk before the recording ends.
    const QByteArray written = ReadAll(path);
    EXPECT_EQ(written, QByteArray("\xEF\xBB\xBF"
                                  "Time,Model,Device number,主变量 (℃),告警状态\r\n"
                                  "2026-03-01T08:00:01.250+08:00,TX-1,\"A,7\",25.500,\"He said \"\"no\"\"\"\r\n"
                                  "2026-03-01T08:00:02.000+08:00,TX-1,,,\r\n"))
        << written.toStdString();
}

TEST(MonitorRecorder, AnUnwritableFileIsRefusedWithItsError)
{
    MonitorRecorder recorder;
    // A file that cannot be created makes Start return false, leaves no recording running and
    // keeps an error text for the user.
    EXPECT_FALSE(recorder.Start("/nonexistent-folder/rec.csv", {}, {{"PV", "PV", ""}}));
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(recorder.ErrorText().isEmpty());
}

#ifdef Q_OS_UNIX
TEST(MonitorRecorder, AKilledProgramLeavesCompleteRows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("killed.csv");
    // The child process records three passes and kills itself, so only what each Write already put
    // on disk survives.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        MonitorRecorder recorder;
        if (recorder.Start(path, "TX-1", {{"Out", "Out", "mA"}})) {
            for (int second = 0; second < 3; ++second)
                recorder.Write(Pass(second, {{"Out", 4.0 + second}}));
        }
        raise(SIGKILL);  // no destructor, no close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    // Splitting on line feeds gives the header, three rows and an empty tail, so the last row is
    // complete.
    ASSERT_EQ(lines.size(), 5) << "header, three rows, nothing after the last line end";
    EXPECT_TRUE(lines.last().isEmpty());
    // The value 4 + 2 is written as 6 because Pass formats it with QString::number.
    EXPECT_EQ(lines.at(3), "2026-03-01T08:00:02.000+08:00,TX-1,,6\r");
}
#endif

namespace {

// A monitor page polling the simulated transmitter, with the file dialog answered by the test.
class MonitorTrendPage : public CalibrationFixture {
protected:
    void SetUp() override
    {
        CalibrationFixture::SetUp();
        // File dialogs come from the scripted presenter, and the previous presenter is restored in
        // TearDown.
        m_previousDialogs = SetFileDialogPresenter(&dialogs);
        // The model name set here appears in the Model column of every recorded row.
        ConfigData().currentModelName = QStringLiteral("TX-1");
    }
    void TearDown() override
    {
        SetFileDialogPresenter(m_previousDialogs);
        CalibrationFixture::TearDown();
    }
    // Clicking the check box toggles it, so a second Tick unticks the row.
    static void Tick(CConfigObjProcess& variable) { variable.labelCheck->click(); }

    QTemporaryDir folder;
    ScriptedFileDialogPresenter dialogs;

private:
    IFileDialogPresenter* m_previousDialogs = nullptr;
};

QStringList Rows(const QString& path)
{
    // Rows end in CRLF, so the split leaves an empty last part that is removed.
    QStringList rows = QString::fromUtf8(ReadAll(path)).split("\r\n");
    rows.removeLast();
    return rows;
}

QString Values(const QString& row)
{
    return row.section(',', 3);  // after the time, the model and the device number
}

} // namespace

TEST_F(MonitorTrendPage, RecordsTheTickedValuesAsTheDeviceChangesThem)
{
    // Polls are driven directly with UploadVariables, so the number of rows equals the number of
    // calls made while recording.
    MonitCedarValueDlg page(&manager, &mainWindow);
    Tick(page.getValuePV);
    Tick(page.getValueOut);
    dialogs.QueuePaths({folder.filePath("bench.csv")});
    page.recordButton->click();
    ASSERT_TRUE(page.Recorder().IsRecording());
    EXPECT_EQ(page.recordButton->text(), "Stop");
    for (const auto& [pv, out] : {std::pair{"25.5", "12"}, std::pair{"26.25", "12.5"}}) {
        Control(QStringLiteral("set 134 %1 float").arg(pv));
        Control(QStringLiteral("set 154 %1 float").arg(out));
        page.UploadVariables();
    }
    Tick(page.getValueRtd);  // ticked while recording: not in this file's columns
    // With no reply from the device, the next pass fails; its row keeps the columns fixed at start
    // and leaves every cell empty.
    Control(QStringLiteral("fault no-reply"));
    page.UploadVariables();
    page.recordButton->click();
    EXPECT_FALSE(page.Recorder().IsRecording());
    EXPECT_EQ(page.recordButton->text(), "Record…");

    EXPECT_TRUE(ReadAll(folder.filePath("bench.csv")).startsWith("\xEF\xBB\xBF"));
    const QStringList rows = Rows(folder.filePath("bench.csv"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0), "Time,Model,Device number,主变量 (℃),输出电流 (mA)");
    // Times come from the real clock here, so only the date prefix of the first row is checked.
    EXPECT_TRUE(rows.at(1).startsWith(QDate::currentDate().toString(Qt::ISODate) + 'T')) << qPrintable(rows.at(1));
    EXPECT_EQ(rows.at(1).section(',', 1, 2), "TX-1,");
    EXPECT_EQ(Values(rows.at(1)), "25.500,12.000");
    EXPECT_EQ(Values(rows.at(2)), "26.250,12.500");
    EXPECT_EQ(Values(rows.at(3)), ",") << "a failed pass is a row of empty cells";
}

TEST_F(MonitorTrendPage, RecordingNeedsTickedValuesAndAChosenFile)
{
    MonitCedarValueDlg page(&manager, &mainWindow);
    // With nothing ticked the page tells the user so and does not open a file dialog.
    page.recordButton->click();
    EXPECT_EQ(messages.Texts(), QStringList{"Info|Tick the values to record first."});
    EXPECT_TRUE(dialogs.Requests().isEmpty());
    Tick(page.getValueOut);
    // No path is queued, so the scripted dialog returns nothing and recording does not start.
    page.recordButton->click();  // the dialog is cancelled
    EXPECT_EQ(dialogs.Requests().size(), 1);
    EXPECT_FALSE(page.Recorder().IsRecording());
    EXPECT_EQ(page.recordButton->text(), "Record…");
}

TEST_F(MonitorTrendPage, NotApplicableAndFailedReadsAreGapsInTheTrend)
{
    line.WithEngine([](DeviceEngine& engine) {
        // The Larch family is wrapped so the engine can serve the Larch page.
        engine.SetFamily(std::make_unique<RecordingFamily>(std::make_unique<LarchFamily>()));
    });
    MonitLarchValueDlg page(&manager, &mainWindow);
    Tick(page.getValueRtd);
    Tick(page.getValueOut);
    page.trendButton->click();
    Control(QStringLiteral("set 2 1"));
    Control(QStringLiteral("set 168 110.5 float"));
    page.UploadVariables();
    // Input type 2 makes the resistance row show 禁用, which goes into the series as a missing
    // value.
    Control(QStringLiteral("set 2 2"));  // a millivolt input: no resistance
    page.UploadVariables();
    Control(QStringLiteral("set 2 1"));
    page.UploadVariables();

    const auto& series = page.Trend().AllSeries();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series.at(0).caption, page.getValueRtd.labelCheck->text());
    EXPECT_EQ(series.at(0).unit, "Ω");
    EXPECT_FALSE(series.at(0).samples.at(1).second.has_value()) << "禁用 is a gap";
    EXPECT_EQ(page.trendChart->Runs(page.getValueRtd.keyName).size(), 2) << "the line breaks at the gap";
    EXPECT_EQ(page.trendChart->Runs(page.getValueOut.keyName).size(), 1);

    // After a failed poll, every series, ticked or not applicable, ends with a missing value
    // rather than its previous reading.
    Control(QStringLiteral("fault no-reply"));
    page.UploadVariables();
    for (const auto& s : series)
        EXPECT_FALSE(s.samples.back().second.has_value()) << qPrintable(s.key);
}
