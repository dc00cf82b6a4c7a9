#pragma once

#include "CMyDlgST.h"
#include "KeyFilter.h"

#include <QStringList>

class CObjComboProcess;
class CObjDatePickerProcess;
class CObjEditProcess;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;

// Key and captions of one parameter of a page.
struct CedarParamNames {
    const char* key;
    const char* chinese;
    const char* english;
};

// What the configuration pages of the Cedar-protocol transmitters (Cedar, Larch) share:
// one row per parameter (tick box with the name, value control, unit label, tick mark),
// every control telling the workspace tree when its content changes, and the checks'
// message box titled "error".
class CCedarPage : public CMyDlgST {
    Q_OBJECT
public:
    // Gives control the keyboard focus and shows text in a message box titled "error";
    // returns false, the result of a failed check.
    static bool RefuseWith(QWidget* control, const QString& text);

protected:
    CCedarPage(CCommManager* manager, QWidget* parent);

    void SetTitles(const char* chinese, const char* english);
    // A cross-parameter check failed: text in a message box titled "error"; false.
    bool RefusePage(const QString& text);

    // Each adds a row for the parameter and appends it to the page's list. An edit gets a
    // unit label when `unit` is given (an empty text is a label without text).
    QLineEdit* AddEdit(CObjEditProcess& object, const CedarParamNames& names, InputKind kind,
                       const char* unit = nullptr);
    QComboBox* AddCombo(CObjComboProcess& object, const CedarParamNames& names, const QStringList& items);
    QDateEdit* AddDate(CObjDatePickerProcess& object, const CedarParamNames& names);
    // A closing parameter: no control, no tick box, no row.
    void AddHidden(CObjEditProcess& object, const CedarParamNames& names);

private:
    void AddRow(CConfigObjProcess& object, const CedarParamNames& names, QWidget* value, InputKind kind);

    QGridLayout* m_rows;
    int m_rowCount = 0;
};
