#pragma once

#include "CPageFeedback.h"
#include "PageInfo.h"

#include <QWidget>

#include <initializer_list>

class CCommManager;
class CConfigObjProcess;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// Base of the debug read-back pages: every row reads a calibration value stored in the
// device and shows it in a display-only box. Rows have no tick boxes; the page reports
// progress and status on its own bar and status line, below its groups of rows and beside
// its upload button.
class CMyDebugGetParaDlgST : public QWidget {
    Q_OBJECT
public:
    explicit CMyDebugGetParaDlgST(CCommManager* manager, QWidget* parent = nullptr);

    PageInfo pageInfo;
    CCommManager* manager;
    CPageFeedback feedback;              // the page binds its progress bar and status line
    QPushButton* uploadButton = nullptr;

    // Reads every row in order with one progress step each; stops at the first failure
    // and names the row on the status line.
    virtual bool UploadAll();

    // The upload button: UploadAll as a device operation of its own, refused on the status
    // line while another operation runs.
    void OnUpload();

    // One row of a page's table: the row's caption (its name in status texts), the
    // calibration point it belongs to (none without one) and the display-only value box.
    // A row that is not present leaves its object off the page.
    struct Row {
        CConfigObjProcess* object;
        const char* name;
        const char* point = nullptr;
        bool present = true;
    };

protected:
    // A group box of rows below the groups added before.
    QGroupBox* AddGroup(const QString& title);
    // The group of a page whose rows form one table.
    QGroupBox* AddDataGroup();
    // Builds the present rows into the group's grid and adds their objects in table order,
    // which is the order the upload reads them in.
    void AddRows(QGroupBox* group, std::initializer_list<Row> rows);
    void AddRow(QGroupBox* group, const Row& row);
    // Shows the row, ties it to this page and appends it to the page's list.
    void AddObject(CConfigObjProcess& object);

private:
    QWidget* BuildFooter();

    QVBoxLayout* m_groups;
};
