#pragma once

#include <QProgressBar>

// Progress bar of the page-wide operations: the range is always 0..32767 and one step
// stands for one processed parameter (or table word).
class CMyProgressCtrl : public QProgressBar {
    Q_OBJECT
public:
    static constexpr int kMaximum = 0x7FFF;

    explicit CMyProgressCtrl(QWidget* parent = nullptr);

    // Position 0 and a step of 32768 / count. A count of 0 (a page without parameters)
    // takes a step of 32768: any step then fills the bar, and nothing divides by zero.
    void StartProgress(int count);
    // One step; the bar stops at full instead of wrapping around to empty.
    void StepIt();
    void CompleteProgress();
    int Step() const { return m_step; }

private:
    int m_step = 0;
};
