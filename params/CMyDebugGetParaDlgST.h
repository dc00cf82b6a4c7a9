#pragma once

#include "CPageFeedback.h"
#include "PageInfo.h"

#include <QWidget>

class CCommManager;
class CConfigObjProcess;

// Base of the debug read-back pages: every row reads a calibration value stored in the
// device. Rows have no tick boxes; the page reports progress and status on its own bar
// and status line.
class CMyDebugGetParaDlgST : public QWidget {
    Q_OBJECT
public:
    explicit CMyDebugGetParaDlgST(CCommManager* manager, QWidget* parent = nullptr);

    PageInfo pageInfo;
    CCommManager* manager;
    CPageFeedback feedback;              // the page binds its progress bar and status line

    // Reads every row in order with one progress step each; stops at the first failure
    // and names the row on the status line.
    virtual bool UploadAll();

protected:
    // Shows the row, ties it to this page and appends it to the page's list.
    void AddObject(CConfigObjProcess& object);
};
