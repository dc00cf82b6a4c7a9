/*
 * Forwards progress and status reports to the page's progress bar and status label; a call does
 * nothing while its control pointer is null.
 */
#include "CPageFeedback.h"

#include "CMyProgressCtrl.h"

#include <QLabel>

void CPageFeedback::StartProgress(int count) const
{
    if (progressCtrl)
        progressCtrl->StartProgress(count);
}

void CPageFeedback::StepProgress() const
{
    if (progressCtrl)
        progressCtrl->StepIt();
}

void CPageFeedback::CompleteProgress() const
{
    if (progressCtrl)
        progressCtrl->CompleteProgress();
}

void CPageFeedback::SetStatus(const QString& text) const
{
    if (statusCtrl)
        statusCtrl->setText(text);
}
