#pragma once

class CMyProgressCtrl;
class QLabel;
class QString;

// Where a page reports how a page-wide operation goes: a progress bar and a status line.
// Either may be missing (a page without a status line); reports to it are then dropped.
// Configuration pages get the workspace's progress bar; calibration, monitor and debug
// pages bind their own bar and status line when they are set up.
class CPageFeedback {
public:
    CMyProgressCtrl* progressCtrl = nullptr;
    QLabel* statusCtrl = nullptr;

    void StartProgress(int count) const;
    void StepProgress() const;
    void CompleteProgress() const;
    void SetStatus(const QString& text) const;
};
