/*
 * Hosts the debug workspace as two equal side-by-side areas. ShowDebugPages looks up the current
 * model's binding names, creates the read-back page on the left and, if one is bound, the
 * calculator on the right. CloseDebugPages hides both pages and schedules their deletion. Both
 * steps are refused while DeviceOperation::MayReplace says a device operation may still use the
 * pages. The QPointer members become null by themselves if a page is deleted elsewhere.
 */
#include "DebugDlg.h"

#include "CConfigXmlData.h"
#include "CMyCalculatorST.h"
#include "CMyDebugGetParaDlgST.h"
#include "DebugLog.h"
#include "DebugPageTable.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "MessageSeam.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Passed to MayReplace to describe what would be replaced.
constexpr const char* kWhat = "the debug pages";

QWidget* NewArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    // Zero margins let the page fill its area.
    layout->setContentsMargins(0, 0, 0, 0);
    return area;
}

void Place(QWidget* page, QWidget* area)
{
    area->layout()->addWidget(page);
    page->show();
}

// Hidden at once; deleted once control is back in the event loop.
template <class Page>
void Remove(QPointer<Page>& page, QWidget* area)
{
    if (!page)
        return;
    // Nulling the pointer at once lets new pages be placed in the same area before the old page is
    // actually deleted.
    page->hide();
    area->layout()->removeWidget(page);
    page->deleteLater();
    page = nullptr;
}

} // namespace

DebugDlg::DebugDlg(CCommManager* device, QWidget* parent)
    : QWidget(parent), m_device(device), m_left(NewArea(this)), m_right(NewArea(this))
{
    // Both areas get stretch 1, so each takes half the width.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left, 1);
    layout->addWidget(m_right, 1);
    // The read-back fields and the calculator's inputs an upload fills.
    DeviceOperation::FreezeWhileBusy(this);
}

void DebugDlg::BuildModelPages()
{
    ShowDebugPages();
}

void DebugDlg::ClearModelPages()
{
    CloseDebugPages();
}

void DebugDlg::ShowDebugPages()
{
    // Checked before closing, so a refused replace keeps the pages already shown.
    if (!DeviceOperation::MayReplace(kWhat))
        return;
    CloseDebugPages();
    const ModelVersionRecord& model = ConfigData().currentModel;
    // An exact name match in the binding table; see FindReadBackPage.
    const ReadBackPageBinding* readBack = FindReadBackPage(model.typeDlgDebugGetPara);
    // An unknown name is only logged: no pages are shown and the user gets no message.
    if (!readBack) {
        qCInfo(lcDebugPages) << "no read-back page for" << model.typeDlgDebugGetPara;
        return;
    }
    // A row without a factory (the Rowan family) tells the user its debug function is unavailable.
    if (!readBack->create) {
        ShowMessage(window(),
                    Tr("The Debug Function Of Current Selected Type is Unavailable", "所选型号的调试暂不可使用"),
                    QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // The page is created as a child of the left area, which therefore owns it.
    m_readBackPage = readBack->create(m_device, m_left);
    Place(m_readBackPage, m_left);
    const CalculatorBinding* calculator = FindCalculator(model.typeDlgDebugCalculator);
    qCInfo(lcDebugPages) << "debug pages" << readBack->name << (calculator ? calculator->name : "without a calculator");
    if (!calculator)
        return;
    // Every bound family uses the same calculator class; only the source differs.
    m_calculatorPage = new CDebugMapleCalculatorDlg(m_device, calculator->source, m_right);
    Place(m_calculatorPage, m_right);
}

void DebugDlg::CloseDebugPages()
{
    // An upload of either page may wait for the device in a nested loop below: the pages
    // go only while no operation uses them.
    if ((!m_readBackPage && !m_calculatorPage) || !DeviceOperation::MayReplace(kWhat))
        return;
    Remove(m_readBackPage, m_left);
    Remove(m_calculatorPage, m_right);
}

CMyDebugGetParaDlgST* DebugDlg::ReadBackPage() const
{
    // Null before the first show and after a close.
    return m_readBackPage;
}

CMyCalculatorST* DebugDlg::CalculatorPage() const
{
    return m_calculatorPage;
}
