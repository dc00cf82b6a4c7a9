#pragma once

#include "CWorkspace.h"

#include <QPointer>
#include <QWidget>

class CCommManager;
class CMyCalculatorST;
class CMyDebugGetParaDlgST;

// The debug workspace: the current model's calibration read-back page on the left and its
// accuracy calculator on the right. Both are built when communication starts and torn down
// before the next start. A model with a read-back page but no calculator shows the
// read-back page alone.
class DebugDlg : public QWidget, public CWorkspace {
    Q_OBJECT
public:
    explicit DebugDlg(CCommManager* device, QWidget* parent = nullptr);

    void BuildModelPages() override;
    void ClearModelPages() override;

    // Builds and shows the pages of the current model; a model whose read-back binding
    // selects nothing gets no pages (the Rowan family with a message saying its debug
    // function is unavailable). Pages still shown are closed first. Neither happens while a
    // device operation may use the pages (DeviceOperation::MayReplace).
    virtual void ShowDebugPages();
    virtual void CloseDebugPages();

    // The pages shown now, or null.
    CMyDebugGetParaDlgST* ReadBackPage() const;
    CMyCalculatorST* CalculatorPage() const;

private:
    CCommManager* m_device;
    QWidget* m_left;   // the area of the read-back page
    QWidget* m_right;  // the area of the calculator
    QPointer<CMyDebugGetParaDlgST> m_readBackPage;
    QPointer<CMyCalculatorST> m_calculatorPage;
};
