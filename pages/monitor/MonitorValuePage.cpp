#include "MonitorValuePage.h"

#include "CMyProgressCtrl.h"
#include "DeviceOperation.h"
#include "Language.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MonitorValuePage::MonitorValuePage(CCommManager* manager, QWidget* parent,
                                   GraduationRecord ModelVersionRecord::*graduation, bool englishTexts)
    : MyMoniValueDlgST(manager, parent, graduation, englishTexts)
{
    auto* readBack = new QGroupBox(QString::fromUtf8(Caption("Data Monitor", "数据监控")), this);
    m_readBackGrid = new QGridLayout(readBack);
    auto* page = new QVBoxLayout(this);
    page->addWidget(readBack);
    page->addWidget(BuildRangeGroup());
    page->addStretch();
}

QWidget* MonitorValuePage::BuildRangeGroup()
{
    auto* group = new QGroupBox(QString::fromUtf8(Caption("Range Calibration", "校准")), this);
    auto* column = new QVBoxLayout(group);
    m_pointGrid = new QGridLayout;
    column->addLayout(m_pointGrid);
    auto* footer = new QHBoxLayout;
    saveButton = new QPushButton(QString::fromUtf8(Caption("Save Range", "保存校准值")), group);
    auto* progress = new CMyProgressCtrl(group);
    auto* status = new QLabel(group);
    status->setMinimumWidth(220);
    footer->addWidget(saveButton);
    footer->addWidget(progress, 1);
    footer->addWidget(status, 1);
    column->addLayout(footer);
    feedback.progressCtrl = progress;
    feedback.statusCtrl = status;
    connect(saveButton, &QPushButton::clicked, this, &MyMoniValueDlgST::OnSaveRange);
    DeviceOperation::DisableWhileBusy(saveButton);
    return group;
}

void MonitorValuePage::AddReadBackGroup(std::initializer_list<ReadBackRow> rows, const SelectAllToggle& toggle)
{
    AddReadBackRows(m_readBackGrid, rows);
    selectVariablesButton = AddSelectAllButton(toggle, m_readBackGrid->parentWidget());
    m_readBackGrid->addWidget(selectVariablesButton, m_readBackGrid->rowCount(), 0, 1, 3);
}

const char* MonitorValuePage::Caption(const char* english, const char* chinese) const
{
    return HasEnglishTexts() && IsEnglish() ? english : chinese;
}
