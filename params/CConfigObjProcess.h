#pragma once

#include <QString>

class CColorButton;
class CCommManager;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;
class QWidget;
struct PageInfo;

// One device parameter of a configuration, debug or monitor page: its names, its value as
// text and the controls that show it. A page derives one small class per parameter and
// overrides what is specific to it, as a rule Upload and Download. Every operation leaves
// a control alone whose pointer is null. The controls belong to the page.
class CConfigObjProcess {
public:
    CConfigObjProcess() = default;
    virtual ~CConfigObjProcess() = default;
    CConfigObjProcess(const CConfigObjProcess&) = delete;
    CConfigObjProcess& operator=(const CConfigObjProcess&) = delete;

    QTreeWidgetItem* treeItem = nullptr;   // node in the configuration workspace tree
    QString nameChinese = QStringLiteral(" ");
    QString nameEnglish = QStringLiteral(" ");
    QString keyName;                       // element name in parameter files, flow target
    QString valueText;
    QWidget* markCtrl = nullptr;           // tick shown after a successful write
    CColorButton* labelCheck = nullptr;    // unticked parameters sit out page-wide operations
    QLabel* unitCtrl = nullptr;
    QWidget* captionCtrl = nullptr;
    QLineEdit* editCtrl = nullptr;
    QComboBox* comboCtrl = nullptr;
    unsigned char inputKind = 0;           // see InputKind
    const PageInfo* pageInfo = nullptr;    // the page's record, set when the page adds the object
    QWidget* relatedCtrl = nullptr;        // free for derived classes
    QDateEdit* dateCtrl = nullptr;

    virtual bool Upload(CCommManager* manager);
    virtual bool Download(CCommManager* manager);
    virtual bool ValueToScreen();
    virtual bool ScreenToValue();
    virtual bool EnableObj(bool enable);
    virtual bool ShowObj(bool show);
    virtual QString GetScreenText();
    // Empty or outside min..max (both inclusive) shows a message and fails.
    virtual bool CheckRange(double max, double min, const QString& maxText, const QString& minText);
    virtual bool CheckValue();
    virtual bool ShowMark(bool show);
    virtual bool Highlight(bool on);

    // The control that shows the value (edit, combo box or date picker), if any.
    virtual QWidget* ValueControl() const { return nullptr; }
    // Takes part in page-wide operations: ticked, or without a tick box.
    bool IsTicked() const;
    // A page's closing parameter (the family's commit command): no value control, no tick
    // box, and a blank caption or "voidHide". The user can neither see nor fill its value.
    bool IsHiddenParameter() const;
    // The name in the current language.
    QString DisplayName() const;

protected:
    // The window that owns this parameter's message boxes (the main window).
    QWidget* MessageOwner() const;
    // Shows a message with the caption "Error" and returns false.
    bool ShowError(const QString& text) const;
    // A check's refusal: the value control (if any) gets the focus and the text is shown
    // under the caption by which the family titles its checks ("Error" or "error");
    // returns false, the result of the refused check.
    bool RefuseValue(const QString& text, const QString& caption) const;
    // Sets the tree text of the first parameter of the page with this Chinese name to
    // "name : value".
    void UpdateTreeItem();
};
