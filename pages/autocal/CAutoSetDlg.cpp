/*
 * Holds the two panes of the automatic calibration page in placeholders side by side, each with
 * equal stretch. CreatePanes and DestroyPanes make or delete the panes, and both do nothing while
 * DeviceOperation::MayReplace refuses, so panes change only when no operation can be using them.
 */
#include "CAutoSetDlg.h"

#include "AutoSetZorvMultimeterDlg.h"
#include "AutoSetZorvUdpSetDlg.h"
#include "DeviceOperation.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The placeholder gets an empty, margin-free vertical layout so that a pane added later fills it.
QWidget* AddPlaceholder(QWidget* page, QHBoxLayout* layout, const char* name)
{
    auto* placeholder = new QWidget(page);
    placeholder->setObjectName(QLatin1String(name));
    auto* inner = new QVBoxLayout(placeholder);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholder, 1);
    return placeholder;
}

} // namespace

CAutoSetDlg::CAutoSetDlg(IAutoCalHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("CAutoSetDlg"));
    auto* layout = new QHBoxLayout(this);
    m_leftPlaceholder = AddPlaceholder(this, layout, "leftPanes");
    m_rightPlaceholder = AddPlaceholder(this, layout, "rightPanes");
}

void CAutoSetDlg::CreatePanes()
{
    if (!DeviceOperation::MayReplace("the automatic calibration panes"))
        return;
    // The old panes go first, so a second start gives fresh panes rather than a second pair.
    DestroyPanes();
    m_multimeterPane = new AutoSetZorvMultimeterDlg(m_host, m_leftPlaceholder);
    m_leftPlaceholder->layout()->addWidget(m_multimeterPane);
    m_udpSetPane = new AutoSetZorvUdpSetDlg(m_host, m_rightPlaceholder);
    m_rightPlaceholder->layout()->addWidget(m_udpSetPane);
}

// A multimeter test or a port listing of the pane may be waiting in a nested loop below:
// the panes go only while no operation may use them.
void CAutoSetDlg::DestroyPanes()
{
    if (!DeviceOperation::MayReplace("the automatic calibration panes"))
        return;
    // Deleting null on a page never started does nothing; the pointers are reset so that
    // MultimeterPane and UdpSetPane report no pane.
    delete m_multimeterPane;
    m_multimeterPane = nullptr;
    delete m_udpSetPane;
    m_udpSetPane = nullptr;
}
