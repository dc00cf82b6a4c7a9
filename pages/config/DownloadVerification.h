#pragma once

#include "WriteJournal.h"

#include <QList>
#include <QStringList>

class CCommManager;
class CConfigObjProcess;
class CMyDlgST;
class CMyProgressCtrl;

// What a download wrote and, when it was verified, what reading it back found.
struct DownloadReport {
    int written = 0;             // parameters that wrote anything
    bool discarded = false;      // the device was told to drop the data written (Cedar command 92)
    bool verifiedRun = false;    // the writes were read back
    bool passed = true;          // every verifiable write reads back as written
    int verified = 0;            // parameters whose every verifiable write reads back as written
    QStringList differing;       // names of the parameters the device holds otherwise
    QStringList unread;          // names of the parameters whose read-back failed
    QStringList notVerifiable;   // names of what wrote only commands or unreadable values
    QString statusText;          // the workspace status line after verification
};

// Verification after a download, for every family alike: while it lives, every write the
// device acknowledges is recorded with the parameter that wrote it (the page loop names
// it); Verify then reads each stored place back with its protocol's matching read, after
// the whole download and so after its commit, compares the device words and shows the
// outcome on the parameters' marks. Making one also resets the marks of an earlier
// verification.
class DownloadVerification {
public:
    DownloadVerification(CCommManager* device, const QList<CMyDlgST*>& pages);
    ~DownloadVerification();
    DownloadVerification(const DownloadVerification&) = delete;
    DownloadVerification& operator=(const DownloadVerification&) = delete;

    // What was written so far, without reading anything.
    DownloadReport Written() const;
    // Stops recording, reads every verifiable write back and marks the parameters; the
    // progress bar (if any) starts again and steps once per read.
    DownloadReport Verify(CMyProgressCtrl* progress = nullptr);

private:
    struct Outcome;
    const CConfigObjProcess* ParameterOf(const void* owner) const;
    QString NameOf(const CConfigObjProcess* parameter) const;
    void StopRecording();

    CCommManager* m_device;
    QList<CMyDlgST*> m_pages;
    WriteJournal m_journal;
    WriteJournal* m_previousJournal;
    bool m_recording = true;
};
