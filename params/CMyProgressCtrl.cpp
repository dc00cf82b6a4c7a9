/*
 * Progress bar held at 0..kMaximum, whose step size is set from the item count when a run starts.
 */
#include "CMyProgressCtrl.h"

#include <algorithm>

CMyProgressCtrl::CMyProgressCtrl(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, kMaximum);
    setValue(0);
    setTextVisible(false);
}

void CMyProgressCtrl::StartProgress(int count)
{
    setRange(0, kMaximum);
    // Example: a count of 3 gives a step of 10922. Three steps reach 32766, and CompleteProgress
    // then sets 32767.
    m_step = count > 0 ? (kMaximum + 1) / count : kMaximum + 1;
    setValue(0);
}

void CMyProgressCtrl::StepIt()
{
    setValue(static_cast<int>(std::min<long long>(static_cast<long long>(value()) + m_step, kMaximum)));
}

void CMyProgressCtrl::CompleteProgress()
{
    setValue(kMaximum);
}
