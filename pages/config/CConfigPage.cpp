/*
 * Lays out a page's parameters in a grid. Each row holds the name tick box, the value control, an
 * optional unit label and a hidden write mark, and rows can fill several side-by-side columns
 * separated by gap columns. Each Add method names the parameter, places its controls, ties changes
 * of the control to a refresh of its tree item and appends it to the page's list.
 */
#include "CConfigPage.h"

#include "CColorButton.h"
#include "CObjComboProcess.h"
#include "CObjDatePickerProcess.h"
#include "CObjEditProcess.h"
#include "Refusal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// A column of rows spans these four grid columns plus one gap column after them.
enum Column { kNameColumn, kValueColumn, kUnitColumn, kMarkColumn, kColumns };

constexpr int kValueWidth = 160;
constexpr int kColumnGap = 24;

// The first grid column of a column of rows; the grid column after its last one is the gap
// to the next (or the stretch after the last).
int FirstGridColumn(int column)
{
    // Column 0 starts at grid column 0 and column 1 at grid column 5; grid column 4 is the gap
    // between them.
    return column * (kColumns + 1);
}

void SetNames(CConfigObjProcess& object, const ParamNames& names)
{
    object.keyName = QString::fromUtf8(names.key);
    object.nameChinese = QString::fromUtf8(names.chinese);
    object.nameEnglish = QString::fromUtf8(names.english);
}

} // namespace

CConfigPage::CConfigPage(CCommManager* manager, const char* refusalCaption, QWidget* parent)
    : CMyDlgST(manager, parent), m_refusalCaption(QString::fromLatin1(refusalCaption)), m_rows(new QGridLayout(this))
{
    // The rows keep their width at the left; the space beside and below them stays empty.
    m_rows->setColumnStretch(kColumns, 1);
    m_rows->setRowStretch(0, 1);
}

void CConfigPage::SetTitles(const char* chinese, const char* english)
{
    pageInfo.titleChinese = QString::fromUtf8(chinese);
    pageInfo.titleEnglish = QString::fromUtf8(english);
}

bool CConfigPage::RefusePage(const QString& text)
{
    return ShowRefusal(window(), nullptr, text, m_refusalCaption);
}

QLineEdit* CConfigPage::AddEdit(CObjEditProcess& object, const ParamNames& names, InputKind kind, const char* unit)
{
    auto* edit = new QLineEdit(this);
    object.editCtrl = edit;
    if (unit)
        object.unitCtrl = new QLabel(QString::fromUtf8(unit), this);
    AddRow(object, names, edit, kind);
    // The key is copied at connect time, after AddRow has set it through SetNames, so each refresh
    // targets this parameter's key.
    connect(edit, &QLineEdit::textChanged, this, [this, key = object.keyName] { RefreshTreeItem(key); });
    return edit;
}

QComboBox* CConfigPage::AddCombo(CObjComboProcess& object, const ParamNames& names, const QStringList& items)
{
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    object.comboCtrl = combo;
    object.checkCaption = m_refusalCaption;
    // Combo rows are read-only, unlike edits, whose kind comes from the caller.
    AddRow(object, names, combo, kInputReadOnly);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, key = object.keyName] { RefreshTreeItem(key); });
    return combo;
}

QDateEdit* CConfigPage::AddDate(CObjDatePickerProcess& object, const ParamNames& names)
{
    QDateEdit* date = CObjDatePickerProcess::MakePicker(this);
    object.dateCtrl = date;
    AddRow(object, names, date, kInputReadOnly);
    connect(date, &QDateEdit::dateChanged, this, [this, key = object.keyName] { RefreshTreeItem(key); });
    return date;
}

void CConfigPage::AddHidden(CConfigObjProcess& object, const ParamNames& names)
{
    // Named and listed like the other parameters, but no control or grid cell is created.
    SetNames(object, names);
    object.inputKind = kInputDecimal;
    AddObject(object);
}

void CConfigPage::PlaceRowsInColumn(int column)
{
    // Creates every missing column up to the one asked for. m_rowCounts starts with one entry, so
    // the gap is never below grid column 4. From one column, PlaceRowsInColumn(1) gives grid
    // column 4 a 24-pixel minimum width and no stretch, and moves the stretch to grid column 9.
    while (m_rowCounts.size() <= column) {
        const int gap = FirstGridColumn(m_rowCounts.size()) - 1;
        m_rows->setColumnStretch(gap, 0);
        m_rows->setColumnMinimumWidth(gap, kColumnGap);
        m_rows->setColumnStretch(FirstGridColumn(m_rowCounts.size() + 1) - 1, 1);
        m_rowCounts.append(0);
    }
    m_column = column;
}

void CConfigPage::AddRow(CConfigObjProcess& object, const ParamNames& names, QWidget* value, InputKind kind)
{
    SetNames(object, names);
    object.inputKind = kind;
    object.labelCheck = new CColorButton(object.DisplayName(), this);
    auto* mark = new QLabel(QStringLiteral("√"), this);
    mark->hide();
    object.markCtrl = mark;
    value->setMinimumWidth(kValueWidth);

    // The row index is the column's count before this row, so each column fills from row 0 down.
    const int row = m_rowCounts[m_column]++;
    const int first = FirstGridColumn(m_column);
    m_rows->addWidget(object.labelCheck, row, first + kNameColumn);
    m_rows->addWidget(value, row, first + kValueColumn);
    // An edit without a unit leaves its unit cell empty.
    if (object.unitCtrl)
        m_rows->addWidget(object.unitCtrl, row, first + kUnitColumn);
    m_rows->addWidget(mark, row, first + kMarkColumn);
    // The rows stay at the top: the stretch moves below the longest column.
    m_rows->setRowStretch(row, 0);
    m_rows->setRowStretch(*std::max_element(m_rowCounts.cbegin(), m_rowCounts.cend()), 1);
    AddObject(object);
}
