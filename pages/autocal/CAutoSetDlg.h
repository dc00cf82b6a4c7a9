#pragma once

#include "CWorkspace.h"

#include <QWidget>

class AutoSetZorvMultimeterDlg;
class AutoSetZorvUdpSetDlg;
class IAutoCalHost;

// The automatic calibration page ("Set"): the multimeter pane on the left and the UDP
// settings pane on the right. The panes exist only once communication has started and
// are made anew at every start.
class CAutoSetDlg : public QWidget, public CWorkspace {
    Q_OBJECT
public:
    explicit CAutoSetDlg(IAutoCalHost& host, QWidget* parent = nullptr);

    void CreatePanes();
    void DestroyPanes();

    void BuildModelPages() override { CreatePanes(); }
    void ClearModelPages() override { DestroyPanes(); }

    AutoSetZorvMultimeterDlg* MultimeterPane() const { return m_multimeterPane; }
    AutoSetZorvUdpSetDlg* UdpSetPane() const { return m_udpSetPane; }

private:
    IAutoCalHost& m_host;
    AutoSetZorvMultimeterDlg* m_multimeterPane = nullptr;
    AutoSetZorvUdpSetDlg* m_udpSetPane = nullptr;
    QWidget* m_leftPlaceholder;
    QWidget* m_rightPlaceholder;
};
