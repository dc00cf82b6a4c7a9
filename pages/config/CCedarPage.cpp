#include "CCedarPage.h"

#include "CColorButton.h"
#include "CObjComboProcess.h"
#include "CObjDatePickerProcess.h"
#include "CObjEditProcess.h"
#include "MessageSeam.h"
#include "OwnerWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

enum Column { kNameColumn, kValueColumn, kUnitColumn, kMarkColumn };

void SetNames(CConfigObjProcess& object, const CedarParamNames& names)
{
    object.keyName = QString::fromUtf8(names.key);
    object.nameChinese = QString::fromUtf8(names.chinese);
    object.nameEnglish = QString::fromUtf8(names.english);
}

} // namespace

CCedarPage::CCedarPage(CCommManager* manager, QWidget* parent) : CMyDlgST(manager, parent)
{
    auto* page = new QVBoxLayout(this);
    m_rows = new QGridLayout;
    m_rows->setColumnStretch(kValueColumn, 1);
    page->addLayout(m_rows);
    page->addStretch(1);
}

bool CCedarPage::RefuseWith(QWidget* control, const QString& text)
{
    if (control)
        control->setFocus();
    ShowMessage(OwnerWindowOf({control}), text, QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
    return false;
}

bool CCedarPage::RefusePage(const QString& text)
{
    ShowMessage(window(), text, QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
    return false;
}

void CCedarPage::SetTitles(const char* chinese, const char* english)
{
    pageInfo.titleChinese = QString::fromUtf8(chinese);
    pageInfo.titleEnglish = QString::fromUtf8(english);
}

QLineEdit* CCedarPage::AddEdit(CObjEditProcess& object, const CedarParamNames& names, InputKind kind, const char* unit)
{
    auto* edit = new QLineEdit(this);
    object.editCtrl = edit;
    if (unit)
        object.unitCtrl = new QLabel(QString::fromUtf8(unit), this);
    AddRow(object, names, edit, kind);
    connect(edit, &QLineEdit::textChanged, this, [this, key = object.keyName] { RefreshTreeItem(key); });
    return edit;
}

QComboBox* CCedarPage::AddCombo(CObjComboProcess& object, const CedarParamNames& names, const QStringList& items)
{
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    object.comboCtrl = combo;
    object.checkCaption = QStringLiteral("error");
    AddRow(object, names, combo, kInputReadOnly);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, key = object.keyName] { RefreshTreeItem(key); });
    return combo;
}

QDateEdit* CCedarPage::AddDate(CObjDatePickerProcess& object, const CedarParamNames& names)
{
    QDateEdit* date = CObjDatePickerProcess::MakePicker(this);
    object.dateCtrl = date;
    AddRow(object, names, date, kInputReadOnly);
    connect(date, &QDateEdit::dateChanged, this, [this, key = object.keyName] { RefreshTreeItem(key); });
    return date;
}

void CCedarPage::AddHidden(CObjEditProcess& object, const CedarParamNames& names)
{
    SetNames(object, names);
    object.inputKind = kInputDecimal;
    AddObject(object);
}

void CCedarPage::AddRow(CConfigObjProcess& object, const CedarParamNames& names, QWidget* value, InputKind kind)
{
    SetNames(object, names);
    object.inputKind = kind;
    const int row = m_rowCount++;
    object.labelCheck = new CColorButton(object.DisplayName(), this);
    auto* mark = new QLabel(QStringLiteral("√"), this);
    mark->hide();
    object.markCtrl = mark;
    m_rows->addWidget(object.labelCheck, row, kNameColumn);
    m_rows->addWidget(value, row, kValueColumn);
    if (object.unitCtrl)
        m_rows->addWidget(object.unitCtrl, row, kUnitColumn);
    m_rows->addWidget(mark, row, kMarkColumn);
    AddObject(object);
}
