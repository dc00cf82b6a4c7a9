/*
 * Reads the ticked parameters of the shown configuration pages from the device and keeps one row
 * per parameter, holding the device's text, a reference text and a verdict. ReadDevice builds a
 * hidden set of page copies through the caller's factory, copies the shown pages' ticks onto them,
 * and has each copy upload. It then records each compared parameter's shown text from its copy,
 * and CompareWithPages fills the references from the shown pages. CompareWithFile can later
 * replace those references with a file's values, and TickDifferences turns the verdicts into ticks
 * on the shown pages. Rows point into the shown pages, which are held through QPointer so that
 * PagesExist can tell when they are gone.
 */
#include "ConfigComparison.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "CMyProgressCtrl.h"
#include "ConfigPagesLog.h"
#include "Language.h"

#include <algorithm>

namespace {

// A parameter the device is read for: ticked, and not a page's closing command (which
// holds no value in the device).
bool IsCompared(const CConfigObjProcess& object)
{
    return object.IsTicked() && !object.IsHiddenParameter();
}

QString TitleOf(const CMyDlgST& page)
{
    return IsEnglish() ? page.pageInfo.titleEnglish : page.pageInfo.titleChinese;
}

// The copy's tick boxes as the page shown has them: the copy reads what an upload of the
// shown page would read.
void TakeTicks(const CMyDlgST& page, CMyDlgST& copy)
{
    // The shown page is indexed with the copy's positions; ReadPages calls this only after
    // HaveSameParameters has matched both lists key by key.
    for (qsizetype i = 0; i < copy.pageInfo.objects.size(); ++i) {
        if (CColorButton* tick = copy.pageInfo.objects[i]->labelCheck)
            tick->setChecked(page.pageInfo.objects[i]->IsTicked());
    }
}

// Both pages were made by the same class for the same model: the same keys in the same order.
bool HaveSameParameters(const CMyDlgST& page, const CMyDlgST& copy)
{
    // The four-iterator std::equal also returns false when the lengths differ, so a copy with one
    // parameter more or less fails as well.
    return std::equal(page.pageInfo.objects.cbegin(), page.pageInfo.objects.cend(), copy.pageInfo.objects.cbegin(),
                      copy.pageInfo.objects.cend(),
                      [](const CConfigObjProcess* a, const CConfigObjProcess* b) { return a->keyName == b->keyName; });
}

ConfigComparison::Verdict VerdictOf(const QString& reference, const QString& device)
{
    return reference == device ? ConfigComparison::Verdict::Same : ConfigComparison::Verdict::Differs;
}

} // namespace

ConfigComparison::ConfigComparison(const QList<CMyDlgST*>& pages)
{
    for (CMyDlgST* page : pages)
        m_pages.append(page);
}

QString ConfigComparison::ShownText(CConfigObjProcess& object)
{
    // ScreenToValue leaves the control's text in valueText; the kept text is put back afterwards,
    // so the parameter's stored value stays as it was.
    const QString kept = object.valueText;
    object.ScreenToValue();
    QString shown = object.valueText;
    object.valueText = kept;
    return shown;
}

bool ConfigComparison::HasComparedParameter() const
{
    for (const QPointer<CMyDlgST>& page : m_pages) {
        if (std::any_of(page->pageInfo.objects.cbegin(), page->pageInfo.objects.cend(),
                        [](const CConfigObjProcess* object) { return IsCompared(*object); }))
            return true;
    }
    return false;
}

bool ConfigComparison::ReadDevice(const PageFactory& createPages, QWidget* owner, CMyProgressCtrl* progress,
                                  const StatusSink& status)
{
    // Cleared first, so that a read that stops early leaves no rows from an earlier comparison.
    m_rows.clear();
    if (!HasComparedParameter()) {
        status(Tr("Compare: no parameter is ticked", "比较：没有勾选的参数"));
        return false;
    }
    // The copies sit in a hidden area of the workspace: messages of their reads belong to
    // the main window, as those of an upload do.
    QPointer<QWidget> area = new QWidget(owner);
    // The area is a child of owner, and the copies are children of the area, so the single delete
    // below removes all of them.
    area->hide();
    // A read of the sensor type makes the device's the current one, which the pages shown
    // check and scale their values with: theirs comes back afterwards.
    const ModelVersionRecord model = ConfigData().currentModel;
    const QList<CMyDlgST*> copies = createPages(area);
    qsizetype steps = 0;
    // Counted on the shown pages, every parameter and not only the ticked ones; the copies hold
    // the same number.
    for (const QPointer<CMyDlgST>& page : std::as_const(m_pages))
        steps += page->pageInfo.objects.size();
    progress->StartProgress(static_cast<int>(steps));
    for (CMyDlgST* copy : copies) {
        PageInfo info;
        copy->GetPageInfo(info);
        // The copies get the progress bar but no tree, so their reads move the bar without any
        // tree item to update.
        copy->SetPageInfo(info, nullptr, progress);
    }
    const bool read = ReadPages(copies, status);
    // Restored before the result is checked, so a failed read also puts the pages' model back.
    ConfigData().currentModel = model;
    delete area;
    if (!read) {
        // Rows already appended for pages read before the failure are dropped.
        m_rows.clear();
        return false;
    }
    progress->CompleteProgress();
    CompareWithPages();
    status(Tr("Compare complete, differing parameters: %1 of %2", "比较完成：%2个参数中有%1个不同")
               .arg(DifferenceCount())
               .arg(m_rows.size()));
    return true;
}

bool ConfigComparison::ReadPages(const QList<CMyDlgST*>& copies, const StatusSink& status)
{
    for (qsizetype p = 0; p < m_pages.size(); ++p) {
        CMyDlgST& page = *m_pages[p];
        // value() gives null when the factory made fewer pages than are shown; the check below
        // turns that into a failure.
        CMyDlgST* copy = copies.value(p);
        const auto failed = [&] {
            status(Tr("Compare failed: reading %1 from the device failed; the pages are unchanged",
                      "比较失败：从设备读取%1失败，页面未改变")
                       .arg(TitleOf(page)));
            return false;
        };
        if (!copy || !HaveSameParameters(page, *copy)) {
            qCWarning(lcConfigPages) << "compare: no copy with the parameters of page" << page.pageInfo.titleEnglish;
            return failed();
        }
        if (page.pageInfo.objects.isEmpty())
            continue;
        TakeTicks(page, *copy);
        status(Tr("Comparing %1......", "正在比较%1......").arg(TitleOf(page)));
        if (!copy->UploadAll())
            return failed();
        // Rows follow page order, then parameter order; their reference stays empty until
        // CompareWithPages or CompareWithFile fills it.
        for (qsizetype i = 0; i < page.pageInfo.objects.size(); ++i) {
            CConfigObjProcess* object = page.pageInfo.objects[i];
            if (IsCompared(*object))
                m_rows.append({object, TitleOf(page), object->DisplayName().simplified(), QString(),
                               ShownText(*copy->pageInfo.objects[i])});
        }
    }
    qCInfo(lcConfigPages) << "compare read" << m_rows.size() << "parameters from the device";
    return true;
}

void ConfigComparison::CompareWithPages()
{
    // The file state is reset so that AgainstFile, FilePath and File describe the pages again.
    m_againstFile = false;
    m_filePath.clear();
    m_file = {};
    for (Row& row : m_rows) {
        row.reference = ShownText(*row.object);
        row.verdict = VerdictOf(row.reference, row.device);
    }
}

void ConfigComparison::CompareWithFile(const ParameterFileRecord& file, const QString& path)
{
    m_againstFile = true;
    m_filePath = path;
    m_file = file;
    for (Row& row : m_rows) {
        const QString& key = row.object->keyName;
        // Searching from the back makes the last pair win: with pairs (A, "1") and (A, "2"), A's
        // reference is "2".
        const auto found = std::find_if(file.pairs.crbegin(), file.pairs.crend(),
                                        [&](const ParameterPair& pair) { return pair.key == key; });
        if (found == file.pairs.crend()) {
            row.reference.clear();
            // NotInFile is neither Same nor Differs, so such rows are left out of DifferenceCount
            // and TickDifferences.
            row.verdict = Verdict::NotInFile;
            continue;
        }
        row.reference = found->value;
        row.verdict = VerdictOf(row.reference, row.device);
    }
}

int ConfigComparison::DifferenceCount() const
{
    return static_cast<int>(
        std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row.verdict == Verdict::Differs; }));
}

int ConfigComparison::NotInFileCount() const
{
    return static_cast<int>(
        std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row.verdict == Verdict::NotInFile; }));
}

bool ConfigComparison::PagesExist() const
{
    // With no pages at all this returns true.
    return std::all_of(m_pages.cbegin(), m_pages.cend(), [](const QPointer<CMyDlgST>& page) { return !page.isNull(); });
}

int ConfigComparison::TickDifferences()
{
    // Unticking everything first leaves only the differing parameters ticked, so a following
    // Download writes just those.
    for (const QPointer<CMyDlgST>& page : std::as_const(m_pages))
        page->CheckAllBoxes(false);
    int ticked = 0;
    for (const Row& row : std::as_const(m_rows)) {
        // A differing parameter without a tick box is neither ticked nor counted.
        if (row.verdict == Verdict::Differs && row.object->labelCheck) {
            row.object->labelCheck->setChecked(true);
            ++ticked;
        }
    }
    return ticked;
}
