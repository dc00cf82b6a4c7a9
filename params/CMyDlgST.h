#pragma once

#include "CPageFeedback.h"
#include "PageInfo.h"

#include <QWidget>

class CCommManager;
class CConfigObjProcess;
class CMyProgressCtrl;
class QKeyEvent;
class QTreeWidget;

// Base of the configuration pages. It holds the page's parameters in page order and runs
// the page-wide operations over the ticked ones; the configuration workspace calls them
// without knowing the family page. The workspace owns the status line; the page only
// steps the workspace's progress bar. Enter and Escape never close or trigger anything
// on a configuration page.
//
// Closing parameters: a family's hidden last parameter (no control, no tick box, caption
// blank or "voidHide") carries the family's commit command. Its value text stays empty
// unless a parameter file or a remote command sets one, and the user has no control to
// fill it, so the page check does not hold an empty value against it.
class CMyDlgST : public QWidget {
    Q_OBJECT
public:
    explicit CMyDlgST(CCommManager* manager, QWidget* parent = nullptr);

    PageInfo pageInfo;
    CCommManager* manager;
    QTreeWidget* treeCtrl = nullptr;      // the workspace tree, given by SetPageInfo
    CPageFeedback feedback;               // the workspace progress bar, given by SetPageInfo

    virtual bool GetPageInfo(PageInfo& info) const;
    virtual bool SetPageInfo(const PageInfo& info, QTreeWidget* tree, CMyProgressCtrl* progress);
    // Every ticked parameter in page order, one progress step per parameter (ticked or
    // not); stops at the first failure.
    virtual bool DownloadAll();
    virtual bool UploadAll();
    // Takes every ticked parameter's screen text and checks it; stops at the first
    // failure (the parameter has shown its message).
    virtual bool CheckAll();
    virtual bool ShowAllValues();
    // Reference-table words DownloadTables will write (the workspace adds them to its
    // progress total).
    virtual int TableWordCount();
    // Called by the workspace after every page was downloaded.
    virtual bool DownloadTables();
    // Decides on a key press aimed at the page or one of its controls; true swallows it.
    virtual bool FilterKey(QWidget* target, QKeyEvent* event);
    virtual void CheckAllBoxes(bool checked);

    // Tree text of the parameter with this key: name, " : ", screen text and unit. Pages
    // call it whenever a parameter's control changes.
    void RefreshTreeItem(const QString& keyName);

protected:
    // Puts the character rules of its input kind on the parameter's edit box (read only,
    // or typing, pasting and dropping alike filtered), shows the parameter, ties it to
    // this page and appends it to the page's list.
    void AddObject(CConfigObjProcess& object);
    void showEvent(QShowEvent* event) override;

private:
    using Transfer = bool (CConfigObjProcess::*)(CCommManager*);
    bool TransferAll(Transfer transfer, bool markAfterwards, const char* what);
    bool PassesCheck(CConfigObjProcess& object) const;
    bool FilterTypedKey(QWidget* target, QKeyEvent* event);
};
