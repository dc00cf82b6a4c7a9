/*
 * The window owns a recorder that collects traffic into a ring and a model that shows the ring's
 * filtered entries. The recorder's appended signal starts a single-shot timer; when it fires,
 * Update refreshes the model, keeps the view at the newest row if it was there, adds newly seen
 * ports to the port box and rewrites the status line. Listening follows visibility and the pause
 * button through the show and hide events and SetPaused. A filter change rebuilds the model, and
 * copy and save turn the model's entries into text or CSV.
 */
#include "LineTrafficDlg.h"

#include "CsvLine.h"
#include "FileDialogSeam.h"
#include "Language.h"
#include "LineTrafficModel.h"
#include "MessageSeam.h"
#include "TrafficExport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Caps refreshes at one per 250 ms: the first appended signal starts the timer and later ones are
// ignored while it runs, so a burst of frames becomes one batch.
constexpr int kBatchMs = 250;

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

// m_recorder is declared before m_model, so the ring exists when the model reads it here; the
// model is parented to the window, which deletes it.
LineTrafficDlg::LineTrafficDlg(QWidget* parent, qsizetype capacity)
    : QWidget(parent, Qt::Window), m_recorder(capacity), m_model(new LineTrafficModel(m_recorder.Ring(), this))
{
    setObjectName(QStringLiteral("LineTrafficDlg"));
    setWindowTitle(Tr("Line traffic", "通讯监视"));
    resize(1200, 640);
    m_batch.setSingleShot(true);
    connect(&m_batch, &QTimer::timeout, this, &LineTrafficDlg::Update);
    // The timer is not restarted while active: restarting it on every frame would push the update
    // back each time, and under steady traffic the table would never refresh.
    connect(&m_recorder, &LineTrafficRecorder::appended, this, [this] {
        if (!m_batch.isActive())
            m_batch.start(kBatchMs);
    });
    BuildControls();
    UpdateStatus();
}

LineTrafficDlg::~LineTrafficDlg()
{
    m_recorder.Listen(false);
}

void LineTrafficDlg::BuildControls()
{
    m_pause = Button(Tr("Pause", "暂停"), "pauseButton", this);
    m_pause->setCheckable(true);
    connect(m_pause, &QPushButton::toggled, this, &LineTrafficDlg::SetPaused);
    QPushButton* clear = Button(Tr("Clear", "清除"), "clearButton", this);
    connect(clear, &QPushButton::clicked, this, &LineTrafficDlg::ClearTraffic);
    m_port = new QComboBox(this);
    m_port->setObjectName(QStringLiteral("portFilter"));
    // "All ports" carries port 0 as its data, which ApplyFilter hands to TrafficFilter; real ports
    // are added later by UpdatePortChoices.
    m_port->addItem(Tr("All ports", "全部端口"), 0u);
    connect(m_port, &QComboBox::currentIndexChanged, this, &LineTrafficDlg::ApplyFilter);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("textFilter"));
    m_text->setPlaceholderText(Tr("Filter", "筛选"));
    m_text->setClearButtonEnabled(true);
    connect(m_text, &QLineEdit::textChanged, this, &LineTrafficDlg::ApplyFilter);
    QPushButton* copy = Button(Tr("Copy", "复制"), "copyButton", this);
    connect(copy, &QPushButton::clicked, this, &LineTrafficDlg::CopyRows);
    QPushButton* save = Button(Tr("Save…", "保存…"), "saveButton", this);
    connect(save, &QPushButton::clicked, this, &LineTrafficDlg::SaveRows);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("trafficStatus"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("trafficTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // One text line plus 6 pixels per row, which fits because word wrap is off.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    SizeColumns();
    // A widget shortcut: Ctrl+C copies rows only while the table has focus, so the filter line
    // keeps its own copy.
    auto* copyKey = new QShortcut(QKeySequence::Copy, m_table);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &LineTrafficDlg::CopyRows);

    auto* row = new QHBoxLayout;
    row->addWidget(m_pause);
    row->addWidget(clear);
    row->addSpacing(12);
    row->addWidget(new QLabel(Tr("Port", "端口"), this));
    row->addWidget(m_port);
    row->addWidget(m_text, 1);
    row->addWidget(copy);
    row->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
}

void LineTrafficDlg::SizeColumns()
{
    // Wide enough for what the columns hold: a time, a port, the longest direction, a
    // Regular frame (longer frames are cut, their tool tip shows them whole); the decoded
    // text gets most of the rest and the events what is left.
    const QFontMetrics metrics = m_table->fontMetrics();
    const int padding = 2 * metrics.averageCharWidth();
    // The samples are in column order, and the direction sample is whatever TrafficCell shows for
    // a received entry. Columns beyond the samples keep their default width, and the last column
    // stretches to fill the window.
    const QString samples[] = {QStringLiteral("00:00:00.000"), QStringLiteral("COM32"),
                               TrafficCell({0, 0, TrafficKind::Received, {}, {}, {}}, TrafficColumn::Direction),
                               QStringLiteral("AA 00 00 00 00 00 00 00 00 00 00 00 00"),
                               QStringLiteral("command 22, address 164 (0x00A4), value 0x000A (10), CRC ok")};
    for (int column = 0; column < static_cast<int>(std::size(samples)); ++column)
        m_table->setColumnWidth(column, metrics.horizontalAdvance(samples[column]) + padding);
}

void LineTrafficDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Takes in at once whatever the ring holds beyond the model's last scan, without waiting for
    // the timer.
    ListenWhileShown();
    Update();
}

void LineTrafficDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ListenWhileShown();
}

void LineTrafficDlg::ListenWhileShown()
{
    // Listening needs the window both visible and not paused; show, hide and pause all lead here,
    // so any of the three changes recomputes it.
    m_recorder.Listen(isVisible() && !m_pause->isChecked());
    UpdateStatus();
}

void LineTrafficDlg::SetPaused(bool paused)
{
    // Reached both from code and from the button's toggled signal: a call from code with a new
    // state sets the button, whose toggled signal comes back with a matching state and takes the
    // else branch, so listening is updated once.
    if (m_pause->isChecked() != paused)
        m_pause->setChecked(paused); // comes back here through toggled
    else
        ListenWhileShown();
}

void LineTrafficDlg::ClearTraffic()
{
    // The ring is cleared before Reset because Reset rebuilds its rows from the ring; the other
    // order would keep rows for entries that are then dropped.
    m_recorder.Clear();
    m_model->Reset();
    UpdateStatus();
}

void LineTrafficDlg::Update()
{
    // Stopping the timer lets a direct call take in a pending batch, so the timer does not refresh
    // again for nothing.
    m_batch.stop();
    QScrollBar* scroll = m_table->verticalScrollBar();
    // Read before the refresh because added rows raise the maximum: at value 400 of maximum 400
    // the view follows, while a user at 200 stays where they are.
    const bool followNewest = scroll->value() == scroll->maximum();
    m_model->Refresh();
    if (followNewest)
        m_table->scrollToBottom();
    UpdatePortChoices();
    UpdateStatus();
}

void LineTrafficDlg::UpdatePortChoices()
{
    // Ports are only ever added to the box, never removed, even after Clear, so the chosen filter
    // stays in the list.
    for (unsigned port : m_recorder.Ports()) {
        if (m_port->findData(port) < 0)
            m_port->addItem(QString::asprintf("COM%u", port), port);
    }
}

void LineTrafficDlg::ApplyFilter()
{
    m_model->SetFilter(TrafficFilter(m_port->currentData().toUInt(), m_text->text()));
    // A new filter rebuilds every row, so the view jumps to the newest one.
    m_table->scrollToBottom();
    UpdateStatus();
}

void LineTrafficDlg::UpdateStatus()
{
    // For example "12 shown, 300 kept (the last 1000)": shown counts the rows that pass the
    // filter, kept the entries in the ring.
    QString text = Tr("%1 shown, %2 kept (the last %3)", "显示 %1 条，保留 %2 条（最近 %3 条）")
                       .arg(m_model->rowCount())
                       .arg(m_recorder.Ring().Size())
                       .arg(m_recorder.Ring().Capacity());
    if (m_pause->isChecked())
        text += Tr(" · paused", " · 已暂停");
    m_status->setText(text);
}

void LineTrafficDlg::CopyRows()
{
    QList<int> rows;
    // selectedRows comes in the order of selection; sorting puts the copied rows oldest first, as
    // in the table.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    // With nothing selected, only the rows that pass the filter are copied, not the whole ring.
    const QList<const TrafficEntry*> entries = rows.isEmpty() ? m_model->AllEntries() : m_model->Entries(rows);
    QGuiApplication::clipboard()->setText(TrafficText(entries));
}

void LineTrafficDlg::SaveRows()
{
    // Proposes a time-stamped name of the form traffic-yyyyMMdd-HHmmss.txt in the working
    // directory.
    const QString proposed = QDir::current().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("'traffic-'yyyyMMdd-HHmmss'.txt'")));
    const QString path =
        GetSaveFilePath(this, Tr("Save line traffic", "保存通讯记录"), proposed,
                        Tr("Text files (*.txt);;CSV files (*.csv)", "文本文件 (*.txt);;CSV 文件 (*.csv)"));
    if (path.isEmpty())
        return;
    const QList<const TrafficEntry*> entries = m_model->AllEntries();
    // The format follows the extension of the chosen name, not the file-type choice in the dialog;
    // ".CSV" also gives CSV.
    const bool csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    const QByteArray contents =
        QByteArray(kUtf8ByteOrderMark) + (csv ? TrafficCsv(entries) : TrafficText(entries)).toUtf8();
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
    // file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        ShowMessage(this, Tr("Cannot write ", "无法写入 ") + path + ": " + file.errorString(), QStringLiteral("error"),
                    MsgButtons::Ok, MsgIcon::Error);
    }
}
