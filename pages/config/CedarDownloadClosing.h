#pragma once

#include <QList>
#include <QString>

class CCedarDownloadConfirm;
class CCommManager;
class CMyDlgST;

// One download of the configuration workspace, as far as a Cedar-protocol device (Cedar,
// Larch, Rowan) is concerned. The device keeps everything the pages write pending until the
// closing parameter's command. A download that stops before the closing parameter ran would
// leave the earlier writes waiting there, and the next commit (a calibration save sends one)
// would make that half-written configuration effective without the user's decision; so the
// failed download discards them. Pages of other families have no such closing parameter:
// for them nothing is sent.
class CedarDownloadClosing {
public:
    // Made before the download's first write.
    explicit CedarDownloadClosing(const QList<CMyDlgST*>& pages);

    // After a failed download: discards what it wrote when it stopped before the closing
    // parameter. What the status line adds to the failure: whether the device discarded it
    // (nothing when there was nothing to discard).
    QString DiscardUnclosed(CCommManager* device) const;

private:
    CCedarDownloadConfirm* m_closing = nullptr;
    int m_closingsBefore = 0;
};
