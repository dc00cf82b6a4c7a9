/*
 * A separate window listing a ConfigComparison row by row: page, parameter, reference value,
 * device value and difference. The reference value comes either from the pages or from a parameter
 * file. ShowComparison stores a comparison, fills the table and brings the window forward. The
 * three action buttons compare again with the pages, compare with a chosen file, or tick the
 * differing parameters. Each action goes through DeviceOperation::Run, which reports on the shared
 * status line when it refuses, and each first checks that the pages the comparison points into
 * still exist. Fill rebuilds the whole table and the summary from m_comparison every time.
 */
#include "ConfigCompareDlg.h"

#include "DeviceOperation.h"
#include "FileDialogSeam.h"
#include "Language.h"
#include "ModelParameterFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The background of a differing row; the difference column says it in text as well.
const QColor kDifferingRow(0xFF, 0xD8, 0xC8);
// The same mark appears in the difference column of every differing row.
constexpr char kDifferenceMark[] = "≠";
constexpr int kColumnMargin = 16;

// A Same verdict gives an empty cell. A NotInFile row has text but, unlike a Differs row, no
// highlight.
QString DifferenceText(ConfigComparison::Verdict verdict)
{
    switch (verdict) {
    case ConfigComparison::Verdict::Differs:
        return QString::fromUtf8(kDifferenceMark);
    case ConfigComparison::Verdict::NotInFile:
        return Tr("Not in the file", "文件中没有");
    case ConfigComparison::Verdict::Same:
        break;
    }
    return {};
}

QTableWidgetItem* MakeCell(const QString& text, bool differs)
{
    // The table takes ownership of the cell through setItem.
    auto* cell = new QTableWidgetItem(text);
    if (differs) {
        cell->setBackground(kDifferingRow);
        QFont bold = cell->font();
        bold.setBold(true);
        cell->setFont(bold);
    }
    return cell;
}

} // namespace

// Qt::Window makes the dialog a top-level window while it stays a child of workspace, so it is
// destroyed along with workspace.
ConfigCompareDlg::ConfigCompareDlg(QWidget* workspace, QLabel* statusLine, FileTaker takeFile)
    : QDialog(workspace, Qt::Window), m_statusLine(statusLine), m_takeFile(std::move(takeFile))
{
    setObjectName(QStringLiteral("ConfigCompareDlg"));
    setWindowTitle(Tr("Compare With The Device", "与设备比较"));
    CreateControls();
    resize(720, 560);
}

void ConfigCompareDlg::CreateControls()
{
    m_summary = new QLabel(this);
    m_table = new QTableWidget(0, kColumns, this);
    // The table is read-only: values change only through the action buttons.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Rows are 8 pixels taller than the font.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_pagesButton = new QPushButton(Tr("Compare With The Pages", "与页面比较"), this);
    m_fileButton = new QPushButton(Tr("Compare With A File…", "与参数文件比较…"), this);
    m_tickButton = new QPushButton(Tr("Tick The Differing Parameters", "勾选不同的参数"), this);
    m_closeButton = new QPushButton(Tr("Close", "关闭"), this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_pagesButton, m_fileButton, m_tickButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_pagesButton, &QPushButton::clicked, this, &ConfigCompareDlg::OnComparePages);
    connect(m_fileButton, &QPushButton::clicked, this, &ConfigCompareDlg::OnCompareFile);
    connect(m_tickButton, &QPushButton::clicked, this, &ConfigCompareDlg::OnTickDifferences);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    // They read the pages or change their ticks and values: not under a running operation.
    for (QPushButton* button : {m_pagesButton, m_fileButton, m_tickButton})
        DeviceOperation::DisableWhileBusy(button);
}

void ConfigCompareDlg::ShowComparison(ConfigComparison comparison)
{
    // The comparison arrives by value and is moved in, replacing the previous one wholesale.
    m_comparison = std::move(comparison);
    Fill();
    // If the window is already open, this brings it in front again.
    show();
    raise();
    activateWindow();
}

void ConfigCompareDlg::Fill()
{
    // The third header says which reference is used, so it is set again on every fill.
    m_table->setHorizontalHeaderLabels({Tr("Page", "页面"), Tr("Parameter", "参数"),
                                        m_comparison.AgainstFile() ? Tr("In The File", "文件中的值")
                                                                   : Tr("On The Pages", "页面上的值"),
                                        Tr("In The Device", "设备中的值"), Tr("Difference", "差异")});
    const QList<ConfigComparison::Row>& rows = m_comparison.Rows();
    // Setting the row count to the new size drops rows left over from a longer earlier comparison;
    // the rest are replaced cell by cell.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ConfigComparison::Row& row = rows[r];
        const QString texts[kColumns] = {row.pageTitle, row.caption, row.reference, row.device, DifferenceText(row.verdict)};
        for (int column = 0; column < kColumns; ++column)
            m_table->setItem(r, column, MakeCell(texts[column], row.verdict == ConfigComparison::Verdict::Differs));
    }
    m_table->resizeColumnsToContents();
    // Some room beside the texts, which the widest of them would otherwise touch.
    for (int column = 0; column < kDifferenceColumn; ++column)
        m_table->setColumnWidth(column, m_table->columnWidth(column) + kColumnMargin);
    m_summary->setText(SummaryText());
}

QString ConfigCompareDlg::SummaryText() const
{
    const int compared = static_cast<int>(m_comparison.Rows().size());
    const int differing = m_comparison.DifferenceCount();
    // A comparison with the pages has no file, so the "not in the file" count is left out.
    if (!m_comparison.AgainstFile())
        return Tr("Compared with the pages, differing parameters: %1 of %2", "与页面比较：%2个参数中有%1个不同")
            .arg(differing)
            .arg(compared);
    QString text = Tr("Compared with the file %1, differing parameters: %2 of %3", "与文件%1比较：%3个参数中有%2个不同")
                       .arg(QFileInfo(m_comparison.FilePath()).fileName())
                       .arg(differing)
                       .arg(compared);
    // The missing count is appended only when it is nonzero.
    if (const int missing = m_comparison.NotInFileCount())
        text += Tr(", not in the file: %1", "，%1个不在文件中").arg(missing);
    return text;
}

void ConfigCompareDlg::RunAction(const char* name, const std::function<void()>& action)
{
    // Run returns false when another operation is running; the action then does not run, and the
    // status line says why.
    if (!DeviceOperation::Run(this, name, action))
        m_statusLine->setText(DeviceOperation::BusyText());
}

// The rows point into the pages of the compare: once communication started again and the
// pages were rebuilt, the table no longer belongs to the pages shown.
bool ConfigCompareDlg::RefuseWithoutPages()
{
    if (m_comparison.PagesExist())
        return false;
    m_statusLine->setText(Tr("The pages were rebuilt since the compare; compare again", "比较之后页面已重建，请重新比较"));
    return true;
}

void ConfigCompareDlg::OnComparePages()
{
    RunAction("compare with the pages", [this] {
        // This check runs inside each action, so a rebuild that happened while the dialog was
        // waiting is caught too.
        if (RefuseWithoutPages())
            return;
        m_comparison.CompareWithPages();
        Fill();
    });
}

void ConfigCompareDlg::OnCompareFile()
{
    RunAction("compare with a parameter file", [this] {
        if (RefuseWithoutPages())
            return;
        const QString path = GetOpenFilePath(this, Tr("Compare With A File", "与参数文件比较"), QDir::currentPath(),
                                             QStringLiteral("*.xml"));
        ParameterFileRecord file;
        // Cancelling the file dialog or failing to read the file leaves the comparison and the
        // table as they were.
        if (path.isEmpty() || !ReadParameterFileOfModel(this, path, file))
            return;
        m_comparison.CompareWithFile(file, path);
        Fill();
    });
}

void ConfigCompareDlg::OnTickDifferences()
{
    RunAction("tick the differing parameters", [this] {
        if (RefuseWithoutPages())
            return;
        // Against the pages the ticks follow what the pages show now, not at the compare.
        if (!m_comparison.AgainstFile())
            m_comparison.CompareWithPages();
        Fill();
        // With no differences, the table is refreshed but no file values are taken and no ticks
        // change.
        if (m_comparison.DifferenceCount() == 0) {
            m_statusLine->setText(Tr("No parameter differs: the ticks are unchanged", "没有不同的参数，勾选未改变"));
            return;
        }
        // The file's values go onto the pages before ticking, so Download writes the file's values
        // and not the pages' old ones.
        if (m_comparison.AgainstFile())
            m_takeFile(m_comparison.File());
        // The count shown is the one TickDifferences returns, not DifferenceCount.
        const int ticked = m_comparison.TickDifferences();
        const QString text = m_comparison.AgainstFile()
                                 ? Tr("The file's values are on the pages, differing parameters ticked: %1; Download writes them",
                                      "文件的值已载入页面，已勾选%1个不同的参数，下载参数将写入它们")
                                 : Tr("Differing parameters ticked: %1; Download writes them",
                                      "已勾选%1个不同的参数，下载参数将写入它们");
        m_statusLine->setText(text.arg(ticked));
    });
}
