#pragma once

#include "MonitorRecorder.h"
#include "MyMoniValueDlgST.h"
#include "TrendSeriesStore.h"

#include <functional>

class QGridLayout;
class QPushButton;
class TrendChart;

// The layout every monitor value page shares: the group "数据监控" with the read-back
// values and their select-all toggle, and below it the group "校准" with the range points,
// the progress bar, the button "保存校准值" and the status line. A family page fills the
// groups from its tables (CMySettingDlgST::PointRow, ReadBackRow), then calls
// InitialiseSelections. Under the read-back values, "Trend" shows the ticked values of
// the last minutes as a live chart, and "Record..." writes every polling pass to a CSV file.
class MonitorValuePage : public MyMoniValueDlgST {
    Q_OBJECT
public:
    QPushButton* saveButton = nullptr;
    QPushButton* selectVariablesButton = nullptr;
    QPushButton* trendButton = nullptr;
    QPushButton* recordButton = nullptr;
    TrendChart* trendChart = nullptr;

    // A polling pass, then its ticked values into the trend and the recording.
    bool UploadVariables() override;
    // "Record..." / "Stop": asks for the file and starts recording the ticked values, or
    // ends the recording.
    void OnRecord();
    const TrendSeriesStore& Trend() const { return m_trend; }
    // Where the recording learns the device's number (empty when not known) at each pass:
    // the configuration workspace reads it, which this page does not know of.
    void SetDeviceNumberSource(std::function<QString()> source) { m_deviceNumber = std::move(source); }
    const MonitorRecorder& Recorder() const { return m_recorder; }

protected:
    // Captions in English where the page has English ones and the language is English.
    MonitorValuePage(CCommManager* manager, QWidget* parent, GraduationRecord ModelVersionRecord::*graduation,
                     bool englishTexts);

    // The grid the range point rows go into.
    QGridLayout* PointGrid() const { return m_pointGrid; }
    // The read-back rows, then the select-all toggle below them.
    void AddReadBackGroup(std::initializer_list<ReadBackRow> rows, const SelectAllToggle& toggle);
    // A caption of the page in the page's language.
    const char* Caption(const char* english, const char* chinese) const;

private:
    QWidget* BuildRangeGroup();
    QLayout* BuildTrendBar();
    QList<CConfigObjProcess*> TickedVariables() const;
    MonitorPass PassOf(const QList<CConfigObjProcess*>& ticked) const;
    void StartRecording();
    void StopRecording();

    TrendSeriesStore m_trend;
    MonitorRecorder m_recorder;
    std::function<QString()> m_deviceNumber;

    QGridLayout* m_readBackGrid = nullptr;
    QGridLayout* m_pointGrid = nullptr;
};
