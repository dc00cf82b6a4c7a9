/*
 * Records the writes of a download and then reads them back to check them. The constructor resets
 * the marks on every page's parameters. It also installs its own WriteJournal on the device and
 * keeps the earlier journal, which StopRecording puts back once, whether Verify or the destructor
 * calls it. Verify takes the last write per place, reads each verifiable one back through
 * WriteReadBack, and ranks each owner as differing, unread, not verifiable or verified. It then
 * marks the parameters' labels and builds the report's status text. Owners are matched to
 * parameters by pointer identity among the pages' objects.
 */
#include "DownloadVerification.h"

#include "CCommManager.h"
#include "CConfigObjProcess.h"
#include "CMyDlgST.h"
#include "CMyProgressCtrl.h"
#include "ConfigPagesLog.h"
#include "CedarCommands.h"
#include "Language.h"
#include "WriteReadBack.h"

#include <QLabel>

#include <algorithm>

namespace {

// Mark texts: reset restores the tick; a differing read-back shows the cross in red bold.
constexpr char kWrittenMark[] = "√";
constexpr char kDifferingMark[] = "×";
constexpr char kDifferingStyle[] = "color: red; font-weight: bold;";

// Null when the parameter has no mark control or it is not a QLabel; every mark helper then does
// nothing.
QLabel* MarkOf(const CConfigObjProcess& parameter)
{
    return qobject_cast<QLabel*>(parameter.markCtrl);
}

// Restores the tick and clears any style and tooltip an earlier verification set; visibility is
// left unchanged.
void ResetMark(const CConfigObjProcess& parameter)
{
    if (QLabel* mark = MarkOf(parameter)) {
        mark->setText(QString::fromUtf8(kWrittenMark));
        mark->setStyleSheet(QString());
        mark->setToolTip(QString());
    }
}

void MarkVerified(const CConfigObjProcess& parameter)
{
    if (QLabel* mark = MarkOf(parameter)) {
        mark->setToolTip(Tr("Verified", "已校验"));
        mark->show();
    }
}

// Hexadecimal for tooltips, e.g. 255 gives "0xFF".
QString Word(quint32 value)
{
    return QString::asprintf("0x%X", value);
}

void MarkDiffering(const CConfigObjProcess& parameter, quint32 written, quint32 device)
{
    if (QLabel* mark = MarkOf(parameter)) {
        mark->setText(QString::fromUtf8(kDifferingMark));
        mark->setStyleSheet(QString::fromLatin1(kDifferingStyle));
        mark->setToolTip(Tr("Written %1, the device holds %2", "写入%1，设备中为%2").arg(Word(written), Word(device)));
        mark->show();
    }
}

// The closing command of the Cedar-protocol devices that throws away what the download wrote.
bool IsDiscard(const JournalWrite& write)
{
    return write.kind == JournalWrite::Kind::CedarDword && write.command == CedarCommand::kDiscard;
}

QString JoinNames(const QStringList& names)
{
    // The separator follows the interface language: a comma and space in English, the ideographic
    // enumeration comma otherwise.
    return names.join(IsEnglish() ? QStringLiteral(", ") : QStringLiteral("、"));
}

} // namespace

// How the writes of one parameter (or of the reference tables, owner null) came out.
struct DownloadVerification::Outcome {
    // The owner is the pointer recorded with the write, null for reference tables. verifiable
    // counts the reads attempted and same counts those that matched; unread and differs turn true
    // on any failed or mismatched read.
    const void* owner = nullptr;
    int verifiable = 0;
    int same = 0;
    bool unread = false;
    bool differs = false;
    quint32 written = 0;  // the first differing write, and what the device holds there
    quint32 device = 0;
};

DownloadVerification::DownloadVerification(CCommManager* device, const QList<CMyDlgST*>& pages)
    : m_device(device), m_pages(pages), m_previousJournal(device ? device->Journal() : nullptr)
{
    // Marks are reset before recording starts, so a new download never shows the previous one's
    // outcome.
    for (const CMyDlgST* page : std::as_const(m_pages)) {
        for (const CConfigObjProcess* parameter : page->pageInfo.objects)
            ResetMark(*parameter);
    }
    // The previous journal was saved in the initializer before it is replaced here, so
    // StopRecording can restore it. Without a device nothing is recorded.
    if (m_device)
        m_device->SetWriteJournal(&m_journal);
}

DownloadVerification::~DownloadVerification()
{
    StopRecording();
}

void DownloadVerification::StopRecording()
{
    // m_recording makes the restore happen once: after Verify has stopped recording, the
    // destructor's call does nothing.
    if (m_recording && m_device)
        m_device->SetWriteJournal(m_previousJournal);
    m_recording = false;
}

// Identity search over every page's objects. An owner that is not found gets null, just like a
// null owner, and NameOf then names it as a reference table.
const CConfigObjProcess* DownloadVerification::ParameterOf(const void* owner) const
{
    for (const CMyDlgST* page : std::as_const(m_pages)) {
        for (const CConfigObjProcess* parameter : page->pageInfo.objects) {
            if (parameter == owner)
                return parameter;
        }
    }
    return nullptr;
}

QString DownloadVerification::NameOf(const CConfigObjProcess* parameter) const
{
    if (!parameter)
        return Tr("reference table", "分度表");
    // Hidden parameters and parameters with a blank name are reported as the closing command.
    if (parameter->IsHiddenParameter() || parameter->DisplayName().trimmed().isEmpty())
        return Tr("closing command", "结束命令");
    return parameter->DisplayName().trimmed();
}

DownloadReport DownloadVerification::Written() const
{
    QList<const void*> owners;
    DownloadReport report;
    // Counts distinct non-null owners, so a parameter that writes several places counts once and
    // reference-table writes do not count. discarded turns true if any write is the discard
    // command.
    for (const JournalWrite& write : m_journal.Writes()) {
        if (write.owner && !owners.contains(write.owner))
            owners.append(write.owner);
        report.discarded = report.discarded || IsDiscard(write);
    }
    report.written = static_cast<int>(owners.size());
    return report;
}

DownloadReport DownloadVerification::Verify(CMyProgressCtrl* progress)
{
    // Puts the device's previous journal back before any read-back.
    StopRecording();
    // Only the write that LastWritePerPlace keeps for each place is read back. The progress
    // maximum is the number of these that are verifiable, which matches one StepIt per read.
    const QList<JournalWrite> lastWrites = WriteReadBack::LastWritePerPlace(m_journal.Writes());
    if (progress)
        progress->StartProgress(static_cast<int>(std::count_if(lastWrites.begin(), lastWrites.end(), WriteReadBack::IsVerifiable)));
    DownloadReport report = Written();
    report.verifiedRun = true;
    QList<Outcome> outcomes;
    // Finds or appends the owner's outcome. The returned reference is used only until the next
    // call, because appending may move the list's elements.
    const auto outcomeOf = [&outcomes](const void* owner) -> Outcome& {
        for (Outcome& outcome : outcomes) {
            if (outcome.owner == owner)
                return outcome;
        }
        outcomes.append(Outcome{owner});
        return outcomes.last();
    };
    for (const JournalWrite& write : lastWrites) {
        // Every owner gets an outcome, even with nothing verifiable, so that it can still be
        // listed as not verifiable.
        Outcome& outcome = outcomeOf(write.owner);
        // Without a device nothing is read, and every owner ends up not verifiable.
        if (!m_device || !WriteReadBack::IsVerifiable(write))
            continue;
        ++outcome.verifiable;
        const WriteReadBack::Result result = WriteReadBack::Check(*m_device, write);
        if (progress)
            progress->StepIt();
        if (result.outcome == WriteReadBack::Outcome::Same) {
            ++outcome.same;
        } else if (result.outcome == WriteReadBack::Outcome::ReadFailed) {
            outcome.unread = true;
        } else if (!outcome.differs) {
            outcome.differs = true;
            outcome.written = write.value;
            outcome.device = result.deviceValue;
            qCWarning(lcConfigPages) << "verification: at" << write.address << "written" << write.value << "device holds"
                                     << result.deviceValue;
        }
    }
    for (const Outcome& outcome : std::as_const(outcomes)) {
        const CConfigObjProcess* parameter = ParameterOf(outcome.owner);
        const QString name = NameOf(parameter);
        // A difference outranks a failed read, which outranks having nothing verifiable. For
        // example, three writes with two Same and one ReadFailed make the parameter unread, not
        // verified.
        if (outcome.differs) {
            report.differing << name;
            if (parameter)
                MarkDiffering(*parameter, outcome.written, outcome.device);
        } else if (outcome.unread) {
            report.unread << name;
        } else if (outcome.verifiable == 0) {
            // Several owners can share a name, such as several closing commands, so only this list
            // is kept free of repeats.
            if (!report.notVerifiable.contains(name))
                report.notVerifiable << name;
        } else {
            ++report.verified;
            if (parameter)
                MarkVerified(*parameter);
        }
    }
    // passed depends on differing and unread alone; not-verifiable names never fail a download.
    report.passed = report.differing.isEmpty() && report.unread.isEmpty();
    if (!report.differing.isEmpty())
        report.statusText = Tr("Verification failed, the device holds other values for: %1", "校验失败，设备中的值不同：%1")
                                .arg(JoinNames(report.differing));
    else if (!report.unread.isEmpty())
        report.statusText = Tr("Verification failed, no read-back of: %1", "校验失败，无法回读：%1").arg(JoinNames(report.unread));
    else
        report.statusText = Tr("Download verified: %1 parameters", "下载已校验：%1个参数").arg(report.verified);
    // Not-verifiable names are added only to a passing status; a failing status names only the
    // failures.
    if (report.passed && !report.notVerifiable.isEmpty())
        report.statusText += Tr("; not verifiable: %1", "；无法校验：%1").arg(JoinNames(report.notVerifiable));
    return report;
}
