#pragma once

#include "LineTrafficRecorder.h"

#include <QTimer>
#include <QWidget>

class LineTrafficModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The "Line traffic" window: every frame on the device and multimeter ports, decoded, with
// the events between them. It listens to the line only while it is shown and not paused;
// closed, it costs the links nothing. Rows come in batches (a frame every few
// milliseconds must not repaint the table each time) and the table follows the newest row
// unless the user has scrolled away from it.
class LineTrafficDlg : public QWidget {
    Q_OBJECT
public:
    explicit LineTrafficDlg(QWidget* parent = nullptr, qsizetype capacity = kDefaultTrafficCapacity);
    ~LineTrafficDlg() override;

    LineTrafficRecorder& Recorder() { return m_recorder; }
    LineTrafficModel& Model() { return *m_model; }

    void SetPaused(bool paused);
    void ClearTraffic();
    // The selected rows (all shown rows when none is selected) as text on the clipboard.
    void CopyRows();
    // Asks for a file and writes the rows shown: CSV for a name ending in .csv, text otherwise.
    void SaveRows();
    // Takes in what came since the last update (the batch timer does this by itself).
    void Update();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    void SizeColumns();
    void ApplyFilter();
    void UpdatePortChoices();
    void UpdateStatus();
    void ListenWhileShown();

    LineTrafficRecorder m_recorder;
    LineTrafficModel* m_model;
    QTimer m_batch;
    QPushButton* m_pause = nullptr;
    QComboBox* m_port = nullptr;
    QLineEdit* m_text = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_status = nullptr;
};
