#pragma once

#include "ConfigComparison.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// The table of a compare with the device: page, parameter, the value on the pages (or in
// a parameter file the user picks), the value in the device, and the differences marked.
// Its buttons switch between the pages and a file and tick exactly the differing
// parameters on the pages, so that the workspace's Download writes them. It stays open
// beside the workspace; its actions are refused while a device operation runs, and once
// the pages it was made from are gone.
class ConfigCompareDlg : public QDialog {
    Q_OBJECT
public:
    enum Column { kPageColumn, kParameterColumn, kReferenceColumn, kDeviceColumn, kDifferenceColumn, kColumns };

    // Takes the file's values onto the pages, as opening the file does.
    using FileTaker = std::function<void(const ParameterFileRecord&)>;

    // `statusLine` is the workspace's.
    ConfigCompareDlg(QWidget* workspace, QLabel* statusLine, FileTaker takeFile);

    // Shows the comparison (a new one replaces the last) and brings the window up.
    void ShowComparison(ConfigComparison comparison);

    // The buttons' actions.
    void OnComparePages();
    void OnCompareFile();
    void OnTickDifferences();

    const ConfigComparison& Comparison() const { return m_comparison; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* PagesButton() const { return m_pagesButton; }
    QPushButton* FileButton() const { return m_fileButton; }
    QPushButton* TickButton() const { return m_tickButton; }

private:
    void CreateControls();
    void Fill();
    QString SummaryText() const;
    bool RefuseWithoutPages();
    void RunAction(const char* name, const std::function<void()>& action);

    ConfigComparison m_comparison;
    QLabel* m_statusLine;
    FileTaker m_takeFile;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_pagesButton = nullptr;
    QPushButton* m_fileButton = nullptr;
    QPushButton* m_tickButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
