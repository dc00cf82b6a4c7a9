#pragma once

#include "CMyDlgST.h"
#include "KeyFilter.h"

#include <QList>
#include <QStringList>

class CObjComboProcess;
class CObjDatePickerProcess;
class CObjEditProcess;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;

// Key and captions of one parameter of a page.
struct ParamNames {
    const char* key;      // the element name in parameter files, the target of flow steps
    const char* chinese;
    const char* english;
};

// What every family's configuration page shares, whatever protocol its device speaks: one
// row per parameter (the tick box carrying the parameter's name, its value control, its
// unit label and the mark of a successful write), every value control telling the
// workspace tree when its content changes, and the refusals of its checks under the
// caption the family titles them with. The controls belong to the page; the parameter
// only points at them. The key filter and the read-only rule of the input kinds come with
// the page base (CMyDlgST).
class CConfigPage : public CMyDlgST {
    Q_OBJECT
public:
    // The caption of the page's refusals ("Error" or "error").
    const QString& RefusalCaption() const { return m_refusalCaption; }

protected:
    CConfigPage(CCommManager* manager, const char* refusalCaption, QWidget* parent);

    void SetTitles(const char* chinese, const char* english);
    // A cross-parameter check failed: the text under the page's caption; false.
    bool RefusePage(const QString& text);

    // Each names the parameter, gives it its row and appends it to the page's list. An
    // edit gets a unit label when `unit` is given (an empty text is a label without text).
    // A combo box is a drop-down list of `items`; its refusal has the page's caption.
    QLineEdit* AddEdit(CObjEditProcess& object, const ParamNames& names, InputKind kind, const char* unit = nullptr);
    QComboBox* AddCombo(CObjComboProcess& object, const ParamNames& names, const QStringList& items = {});
    QDateEdit* AddDate(CObjDatePickerProcess& object, const ParamNames& names);
    // A closing parameter: no control, no tick box, no row.
    void AddHidden(CConfigObjProcess& object, const ParamNames& names);
    // The rows added from now on go into this column of rows (0: the first), below the
    // rows already there. A page has one column unless it places rows in another; the
    // order of the parameters stays the order in which they are added.
    void PlaceRowsInColumn(int column);

private:
    void AddRow(CConfigObjProcess& object, const ParamNames& names, QWidget* value, InputKind kind);

    QString m_refusalCaption;
    QGridLayout* m_rows;
    QList<int> m_rowCounts{0};  // per column of rows
    int m_column = 0;
};
