/*
 * Builds the monitor page: the read-back group, a bar with the trend and record buttons, the trend
 * chart (hidden until asked for), and the range calibration group. On each polling pass,
 * UploadVariables lets the base class read the device, then turns the ticked values into a
 * MonitorPass. That pass goes into the trend store, redraws the chart if it is shown, and is
 * written as a row while a recording runs. The recording's columns are fixed from the values
 * ticked when it starts. A failed write stops the recording and reports the file's error.
 */
#include "MonitorValuePage.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "DeviceOperation.h"
#include "FileDialogSeam.h"
#include "Language.h"
#include "MessageSeam.h"
#include "MonitorLog.h"
#include "TrendChart.h"

#include "CColorButton.h"
#include <QDir>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MonitorValuePage::MonitorValuePage(CCommManager* manager, QWidget* parent,
                                   GraduationRecord ModelVersionRecord::*graduation, bool englishTexts)
    : MyMoniValueDlgST(manager, parent, graduation, englishTexts)
{
    auto* readBack = new QGroupBox(QString::fromUtf8(Caption("Data Monitor", "数据监控")), this);
    // The grid must exist before a family page calls AddReadBackGroup, which fills it.
    m_readBackGrid = new QGridLayout(readBack);
    auto* page = new QVBoxLayout(this);
    page->addWidget(readBack);
    page->addLayout(BuildTrendBar());
    // The chart starts hidden and stays usable while a device operation freezes the page, like the
    // trend and record buttons.
    trendChart = new TrendChart(this);
    trendChart->hide();
    DeviceOperation::KeepLiveWhileBusy(trendChart);
    page->addWidget(trendChart, 1);
    page->addWidget(BuildRangeGroup());
    page->addStretch();
}

QWidget* MonitorValuePage::BuildRangeGroup()
{
    auto* group = new QGroupBox(QString::fromUtf8(Caption("Range Calibration", "校准")), this);
    auto* column = new QVBoxLayout(group);
    m_pointGrid = new QGridLayout;
    column->addLayout(m_pointGrid);
    auto* footer = new QHBoxLayout;
    saveButton = new QPushButton(QString::fromUtf8(Caption("Save Range", "保存校准值")), group);
    auto* progress = new CMyProgressCtrl(group);
    auto* status = new QLabel(group);
    status->setMinimumWidth(220);
    footer->addWidget(saveButton);
    footer->addWidget(progress, 1);
    footer->addWidget(status, 1);
    column->addLayout(footer);
    feedback.progressCtrl = progress;
    feedback.statusCtrl = status;
    // Saving is the base class's work, and the button is disabled while an operation runs.
    connect(saveButton, &QPushButton::clicked, this, &MyMoniValueDlgST::OnSaveRange);
    DeviceOperation::DisableWhileBusy(saveButton);
    return group;
}

void MonitorValuePage::AddReadBackGroup(std::initializer_list<ReadBackRow> rows, const SelectAllToggle& toggle)
{
    AddReadBackRows(m_readBackGrid, rows);
    selectVariablesButton = AddSelectAllButton(toggle, m_readBackGrid->parentWidget());
    // rowCount() is the next free row, so the toggle sits under the last read-back row and spans
    // three columns.
    m_readBackGrid->addWidget(selectVariablesButton, m_readBackGrid->rowCount(), 0, 1, 3);
}

const char* MonitorValuePage::Caption(const char* english, const char* chinese) const
{
    // A page without English captions shows Chinese even when the language is English.
    return HasEnglishTexts() && IsEnglish() ? english : chinese;
}

QLayout* MonitorValuePage::BuildTrendBar()
{
    auto* bar = new QHBoxLayout;
    trendButton = new QPushButton(Tr("Trend", "趋势"), this);
    trendButton->setCheckable(true);
    recordButton = new QPushButton(Tr("Record…", "记录…"), this);
    bar->addWidget(trendButton);
    bar->addWidget(recordButton);
    bar->addStretch();
    connect(trendButton, &QPushButton::toggled, this, [this](bool on) {
        // The chart is filled with the current store before it appears, so it never shows stale
        // lines.
        if (on)
            trendChart->Show(m_trend);
        trendChart->setVisible(on);
    });
    connect(recordButton, &QPushButton::clicked, this, &MonitorValuePage::OnRecord);
    // Only showing and recording: they stay live while an operation freezes the page.
    DeviceOperation::KeepLiveWhileBusy(trendButton);
    DeviceOperation::KeepLiveWhileBusy(recordButton);
    return bar;
}

bool MonitorValuePage::UploadVariables()
{
    // The ticked list is taken before the base class polls, because a failed read unticks its
    // group. Those values stay in the list and PassOf turns them into gaps instead of dropping
    // them.
    const QList<CConfigObjProcess*> ticked = TickedVariables();
    MyMoniValueDlgST::UploadVariables();
    // With nothing ticked, no pass is made, so neither the trend nor the file gets a row.
    if (ticked.isEmpty())
        return true;
    const MonitorPass pass = PassOf(ticked);
    m_trend.Add(pass);
    if (trendButton->isChecked())
        trendChart->Show(m_trend);
    // A failed Write has already closed the file. Stop does not clear the error text, so the
    // message below can still show it.
    if (m_recorder.IsRecording() && !m_recorder.Write(pass)) {
        qCWarning(lcMonitor).noquote() << "recording stopped:" << m_recorder.ErrorText();
        StopRecording();
        ShowMessage(this, Tr("The recording stopped: ", "记录已停止：") + m_recorder.ErrorText(), "error",
                    MsgButtons::Ok, MsgIcon::Error);
    }
    return true;
}

QList<CConfigObjProcess*> MonitorValuePage::TickedVariables() const
{
    QList<CConfigObjProcess*> ticked;
    for (CConfigObjProcess* variable : variablesInfo.variables) {
        if (variable->IsTicked())
            ticked << variable;
    }
    return ticked;
}

MonitorPass MonitorValuePage::PassOf(const QList<CConfigObjProcess*>& ticked) const
{
    // Without a device number source, the column for the device number stays empty.
    MonitorPass pass{QDateTime::currentDateTime(), {}, m_deviceNumber ? m_deviceNumber() : QString()};
    for (const CConfigObjProcess* variable : ticked) {
        // A failed read unticks the whole group: every value of that pass is a gap.
        const QString text = variable->IsTicked() ? variable->valueText : QString();
        // A missing label or unit control gives an empty caption or unit rather than failing.
        pass.readings << MonitorReading{variable->keyName, variable->labelCheck ? variable->labelCheck->text() : QString(),
                                        variable->unitCtrl ? variable->unitCtrl->text() : QString(), text,
                                        ReadingValue(text)};
    }
    return pass;
}

void MonitorValuePage::OnRecord()
{
    if (m_recorder.IsRecording())
        StopRecording();
    else
        StartRecording();
}

void MonitorValuePage::StartRecording()
{
    QList<MonitorRecorder::Column> columns;
    // Columns come from a snapshot of the values ticked now. The recorder matches later readings
    // by key, so a value unticked later becomes an empty cell, and one ticked later is not
    // recorded.
    for (const MonitorReading& reading : PassOf(TickedVariables()).readings)
        columns << MonitorRecorder::Column{reading.key, reading.caption, reading.unit};
    if (columns.isEmpty()) {
        ShowMessage(this, Tr("Tick the values to record first.", "请先选中要记录的数值。"), "Info", MsgButtons::Ok,
                    MsgIcon::Information);
        return;
    }
    // The proposed name is built from the current time in the current directory. The quoted parts
    // of the format are copied literally.
    const QString proposed = QDir::current().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("'monitor-'yyyyMMdd-HHmmss'.csv'")));
    const QString path = GetSaveFilePath(this, Tr("Record", "记录"), proposed, Tr("CSV files (*.csv)", "CSV 文件 (*.csv)"));
    // An empty path ends here without touching the recorder.
    if (path.isEmpty())
        return;
    // On failure the button keeps its "Record…" caption, so the next click tries again.
    if (!m_recorder.Start(path, ConfigData().currentModelName, columns)) {
        ShowMessage(this, Tr("Cannot write ", "无法写入 ") + path + ": " + m_recorder.ErrorText(), "error",
                    MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    qCInfo(lcMonitor).noquote() << "recording into" << path;
    // Only the caption changes here. OnRecord decides from IsRecording, not from the text.
    recordButton->setText(Tr("Stop", "停止"));
}

void MonitorValuePage::StopRecording()
{
    m_recorder.Stop();
    recordButton->setText(Tr("Record…", "记录…"));
}
