#pragma once

#include "CMySettingDlgST.h"

struct FixedOutputCommands;
class FixedOutputPanel;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

// What every calibration page has around its points and read-back values: the point groups
// in a column on the left; the read-back group with its select-all toggle and the
// fixed-output panel on the right; below them the points' select-all toggle, "保存参数",
// the progress bar and the status line. A family page adds its groups and fills them from
// its tables (CMySettingDlgST::PointRow, ReadBackRow), then calls InitialiseSelections.
class CalibrationPage : public CMySettingDlgST {
    Q_OBJECT
public:
    QPushButton* saveButton = nullptr;
    QPushButton* selectPointsButton = nullptr;
    QPushButton* selectVariablesButton = nullptr;  // none on a page without read-back values
    FixedOutputPanel* fixedOutput = nullptr;       // none on a page without the panel

protected:
    CalibrationPage(CCommManager* manager, QWidget* parent, const SelectAllToggle& pointsToggle);

    // A group box of points ("输入标定", ...) below the groups added before; the page's
    // point rows go into its grid.
    QGridLayout* AddPointGroup(const QString& title);
    // The read-back group: its rows, then its select-all toggle.
    void AddReadBackGroup(const QString& title, std::initializer_list<ReadBackRow> rows, const SelectAllToggle& toggle);
    void AddFixedOutput(const FixedOutputCommands& commands);

private:
    QWidget* BuildFooter(const SelectAllToggle& pointsToggle);
    // Places a group at the end of a column, above the column's stretch.
    static void AddToColumn(QVBoxLayout* column, QWidget* group);

    QVBoxLayout* m_pointsColumn;
    QVBoxLayout* m_valuesColumn;
};
