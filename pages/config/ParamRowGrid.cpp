/*
 * Builds a configuration page's grid of parameter rows. AddRow copies a ParamDescription into the
 * parameter object and creates the row's widgets as children of the page. It then places them in
 * the next row of a QGridLayout installed on the page. MakeValueControl chooses the value control
 * by ParamControl and wires it to the page's tree refresh. The row counter is the only state, so
 * rows appear in call order.
 */
#include "ParamRowGrid.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CMyDlgST.h"
#include "CObjDatePickerProcess.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

enum Column { kNameColumn, kValueColumn, kUnitColumn, kMarkColumn, kColumns };

const QString kMark = QStringLiteral("√");
constexpr int kValueWidth = 160;

} // namespace

ParamRowGrid::ParamRowGrid(CMyDlgST& page) : m_page(page), m_grid(new QGridLayout(&page))
{
    // Column kColumns never holds a widget, so stretching it keeps the four used columns at their
    // natural widths and gives all spare width to the right.
    m_grid->setColumnStretch(kColumns, 1);
}

void ParamRowGrid::AddRow(CConfigObjProcess& object, ParamControl control, const ParamDescription& description,
                          const QString& unit)
{
    object.keyName = QString::fromUtf8(description.key);
    object.nameChinese = QString::fromUtf8(description.chinese);
    object.nameEnglish = QString::fromUtf8(description.english);
    object.inputKind = description.inputKind;

    object.labelCheck = new CColorButton(object.DisplayName(), &m_page);
    QWidget* value = MakeValueControl(object, control);
    value->setMinimumWidth(kValueWidth);
    auto* mark = new QLabel(kMark, &m_page);
    mark->hide();
    object.markCtrl = mark;

    m_grid->addWidget(object.labelCheck, m_rows, kNameColumn);
    m_grid->addWidget(value, m_rows, kValueColumn);
    if (!unit.isEmpty()) {
        object.unitCtrl = new QLabel(unit, &m_page);
        m_grid->addWidget(object.unitCtrl, m_rows, kUnitColumn);
    }
    m_grid->addWidget(mark, m_rows, kMarkColumn);
    // The rows stay at the top; the space below the last one takes the stretch.
    m_grid->setRowStretch(m_rows, 0);
    // E.g. after a third row m_rows is 3: rows 0 to 2 have stretch 0 and the empty row 3 takes all
    // spare height. The next call resets row 3 to 0 before filling it.
    ++m_rows;
    m_grid->setRowStretch(m_rows, 1);
}

QWidget* ParamRowGrid::MakeValueControl(CConfigObjProcess& object, ParamControl control)
{
    // The key is captured by value, so a later change to object.keyName does not change which tree
    // item this control refreshes.
    const auto refreshTree = [page = &m_page, key = object.keyName] { page->RefreshTreeItem(key); };
    switch (control) {
    case ParamControl::Combo:
        object.comboCtrl = new QComboBox(&m_page);
        return object.comboCtrl;
    case ParamControl::Date: {
        QDateEdit* picker = CObjDatePickerProcess::MakePicker(&m_page);
        QObject::connect(picker, &QDateEdit::dateChanged, &m_page, refreshTree);
        object.dateCtrl = picker;
        return picker;
    }
    case ParamControl::Edit:
        break;
    }
    auto* edit = new QLineEdit(&m_page);
    QObject::connect(edit, &QLineEdit::textChanged, &m_page, refreshTree);
    object.editCtrl = edit;
    return edit;
}
