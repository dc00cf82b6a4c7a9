/*
 * Lays out the shared frame of every calibration page: a points column and a values column side by
 * side, weighted 3 to 2, above a footer. Each column starts with only a stretch, and groups are
 * inserted before it, so they stack from the top in call order. The footer's save button calls
 * OnSave and is disabled while a device operation runs. Its progress bar and status label are
 * handed to feedback for the base class to report through.
 */
#include "CalibrationPage.h"

#include "CMyProgressCtrl.h"
#include "DeviceOperation.h"
#include "FixedOutputPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CalibrationPage::CalibrationPage(CCommManager* manager, QWidget* parent, const SelectAllToggle& pointsToggle)
    : CMySettingDlgST(manager, parent), m_pointsColumn(new QVBoxLayout), m_valuesColumn(new QVBoxLayout)
{
    // The stretch goes in first; AddToColumn relies on it always being the last item.
    m_pointsColumn->addStretch();
    m_valuesColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(m_pointsColumn, 3);
    columns->addLayout(m_valuesColumn, 2);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addWidget(BuildFooter(pointsToggle));
}

QGridLayout* CalibrationPage::AddPointGroup(const QString& title)
{
    auto* group = new QGroupBox(title, this);
    AddToColumn(m_pointsColumn, group);
    return new QGridLayout(group);
}

void CalibrationPage::AddReadBackGroup(const QString& title, std::initializer_list<ReadBackRow> rows,
                                       const SelectAllToggle& toggle)
{
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    AddReadBackRows(grid, rows);
    // The toggle spans all three columns on the row after the last read-back row.
    selectVariablesButton = AddSelectAllButton(toggle, group);
    grid->addWidget(selectVariablesButton, grid->rowCount(), 0, 1, 3);
    AddToColumn(m_valuesColumn, group);
}

void CalibrationPage::AddFixedOutput(const FixedOutputCommands& commands)
{
    // The panel runs its outputs through the same device manager as the page.
    fixedOutput = new FixedOutputPanel(manager, commands, this);
    AddToColumn(m_valuesColumn, fixedOutput);
}

QWidget* CalibrationPage::BuildFooter(const SelectAllToggle& pointsToggle)
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    selectPointsButton = AddSelectAllButton(pointsToggle, footer);
    saveButton = new QPushButton(QStringLiteral("保存参数"), footer);
    auto* progress = new CMyProgressCtrl(footer);
    auto* status = new QLabel(footer);
    status->setMinimumWidth(220);
    row->addWidget(selectPointsButton);
    row->addWidget(saveButton);
    row->addWidget(progress, 1);
    row->addWidget(status, 1);
    feedback.progressCtrl = progress;
    feedback.statusCtrl = status;
    connect(saveButton, &QPushButton::clicked, this, &CMySettingDlgST::OnSave);
    DeviceOperation::DisableWhileBusy(saveButton);
    return footer;
}

void CalibrationPage::AddToColumn(QVBoxLayout* column, QWidget* group)
{
    // count() - 1 is the stretch's index: with two groups and the stretch, a new group goes in at
    // index 2, above the stretch.
    column->insertWidget(column->count() - 1, group);
}
