/*
 * Builds a read-back page: groups of display-only rows stacked above a footer that holds the
 * upload button, a progress bar and a status line. AddRow creates each row's name label, its
 * optional point caption and a read-only edit in a three-column grid, then appends the object to
 * pageInfo. UploadAll reads the objects in that list order. OnUpload runs UploadAll as a device
 * operation, and UploadAll steps the feedback bar once per row.
 */
#include "CMyDebugGetParaDlgST.h"

#include "CConfigObjProcess.h"
#include "CMyProgressCtrl.h"
#include "DeviceOperation.h"
#include "KeyFilter.h"
#include "Language.h"
#include "ParamsLog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Columns of a row in its group's grid.
enum Column { kNameColumn, kPointColumn, kValueColumn };

} // namespace

CMyDebugGetParaDlgST::CMyDebugGetParaDlgST(CCommManager* manager, QWidget* parent)
    : QWidget(parent), manager(manager), m_groups(new QVBoxLayout)
{
    // Groups go into m_groups, so groups added after construction still land above the footer; the
    // stretch keeps the page at the top.
    auto* page = new QVBoxLayout(this);
    page->addLayout(m_groups);
    page->addWidget(BuildFooter());
    page->addStretch();
}

bool CMyDebugGetParaDlgST::UploadAll()
{
    // There is one step per object, and no tick boxes are consulted on this page.
    feedback.StartProgress(static_cast<int>(pageInfo.objects.size()));
    feedback.SetStatus(Tr("Upload Calibration Data...", "上传标定数据..."));
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        if (!object->Upload(manager)) {
            qCInfo(lcParams) << "read-back upload stopped at" << object->nameChinese;
            feedback.SetStatus(IsEnglish() ? object->nameEnglish + QStringLiteral("Upload Failure")
                                           : object->nameChinese + QStringLiteral("上传失败"));
            return false;
        }
        // Each value is shown as soon as it is read, so the rows before a failure keep their new
        // values.
        object->ValueToScreen();
        feedback.StepProgress();
    }
    feedback.CompleteProgress();
    feedback.SetStatus(Tr("Upload Calibration Data Complete!", "标定数据上传完毕！"));
    return true;
}

void CMyDebugGetParaDlgST::OnUpload()
{
    // The lambda drops UploadAll's result, which has already been reported on the status line. A
    // false from Run means another operation was running, and nothing was read.
    if (!DeviceOperation::Run(this, "calibration data read-back", [this] { UploadAll(); }))
        feedback.SetStatus(DeviceOperation::BusyText());
}

QGroupBox* CMyDebugGetParaDlgST::AddGroup(const QString& title)
{
    auto* group = new QGroupBox(title, this);
    new QGridLayout(group);
    m_groups->addWidget(group);
    return group;
}

QGroupBox* CMyDebugGetParaDlgST::AddDataGroup()
{
    return AddGroup(Tr("Calibration Data", "标定数据"));
}

void CMyDebugGetParaDlgST::AddRows(QGroupBox* group, std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        AddRow(group, row);
}

void CMyDebugGetParaDlgST::AddRow(QGroupBox* group, const Row& row)
{
    if (!row.present)
        return;
    // The cast relies on AddGroup having given every group a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    CConfigObjProcess& object = *row.object;
    // The new row goes below the rows already in the grid.
    const int line = grid->rowCount();
    object.nameChinese = QString::fromUtf8(row.name);
    // The value comes only from the device, never from typing.
    object.inputKind = kInputReadOnly;
    grid->addWidget(new QLabel(object.nameChinese, group), line, kNameColumn);
    // A row without a point leaves captionCtrl null and its column empty.
    if (row.point) {
        object.captionCtrl = new QLabel(QString::fromUtf8(row.point), group);
        grid->addWidget(object.captionCtrl, line, kPointColumn);
    }
    object.editCtrl = new QLineEdit(group);
    object.editCtrl->setReadOnly(true);
    grid->addWidget(object.editCtrl, line, kValueColumn);
    // This comes last so that ShowObj finds the controls just created.
    AddObject(object);
}

void CMyDebugGetParaDlgST::AddObject(CConfigObjProcess& object)
{
    // The object points at this page's member, so the pointer is valid only while the page lives.
    object.pageInfo = &pageInfo;
    object.ShowObj(true);
    pageInfo.objects.append(&object);
}

QWidget* CMyDebugGetParaDlgST::BuildFooter()
{
    auto* footer = new QWidget(this);
    auto* lines = new QVBoxLayout(footer);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    uploadButton = new QPushButton(Tr("Upload", "上传"), footer);
    auto* progress = new CMyProgressCtrl(footer);
    auto* status = new QLabel(footer);
    row->addWidget(uploadButton);
    row->addWidget(progress, 1);
    lines->addLayout(row);
    lines->addWidget(status);
    feedback.progressCtrl = progress;
    feedback.statusCtrl = status;
    connect(uploadButton, &QPushButton::clicked, this, &CMyDebugGetParaDlgST::OnUpload);
    // The button stays disabled while any device operation runs.
    DeviceOperation::DisableWhileBusy(uploadButton);
    return footer;
}
