#pragma once

#include "AutoSetFlowRecords.h"
#include "CCommManager.h"
#include "CFeature_Cedar.h"
#include "CFeature_Larch.h"
#include "CFeature_RegularMaple.h"
#include "CFeature_ZorvAlder.h"
#include "CFeature_ZorvBirch.h"
#include "FrameRecords.h"
#include "ModelRecords.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <span>

class CMyTabCtrl;
class CWorkspace;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ModelRecord;
struct SeriesRecord;

// The "Select" page: the user picks a series and a model of the catalogue, sees their
// pictures and the serial settings of the model's protocol, chooses a port and starts
// communication. Starting fixes the current model and flow for the whole program, opens
// the device port, lets the model's device-type feature check and prepare the device,
// has every workspace build the model's pages, remembers the choice in the local entry
// and unlocks the main window on the configuration page.
class ModelSelectDlg : public QWidget {
    Q_OBJECT
public:
    // Fills the lists, preselecting the local entry's series and model, and lists the
    // ports that open with the preselected model's settings.
    explicit ModelSelectDlg(CCommManager& deviceManager, QWidget* parent = nullptr);

    // Given once by the main window: the workspaces that exist in this release mode, in
    // the order configuration, calibration, debug, monitor, automatic calibration; the
    // feature used until the first start; the main tab strip with its lock.
    void SetWorkspacePages(const QList<CWorkspace*>& workspaces, CTypeFeature* plainFeature, CMyTabCtrl* tabStrip);

    // The start button. True when communication has started; otherwise the user has been
    // told why, and the program is as it was: the model started before stays current with
    // its protocol, flow, feature, port and pages, the remembered choice is not rewritten,
    // and the start status line says so. The page takes no input while a device operation
    // (a start among them) runs, and a start asked for meanwhile is refused with a message.
    bool StartCommunication();

    const QList<CWorkspace*>& Workspaces() const { return m_workspaces; }
    CTypeFeature* Feature() const { return m_feature; }
    QListWidget* SeriesList() const { return m_seriesList; }
    QListWidget* ModelList() const { return m_modelList; }
    QComboBox* PortCombo() const { return m_portCombo; }
    QPushButton* StartButton() const { return m_startButton; }
    // Which model did not start and which one stays current; empty after a start that worked.
    QLabel* StartStatus() const { return m_startStatus; }
    // "Fast reply detection", beside the port: ticked as the user left it; ticking or
    // clearing it is remembered for the user and applies to the device manager at once.
    QCheckBox* FastRepliesBox() const { return m_fastRepliesBox; }
    // Turns fast reply detection on for this run only (the command line's --fast-replies),
    // leaving the user's remembered choice as it is.
    void UseFastRepliesForThisRun();
    // The command line's model and port, chosen as the user would choose them: the model of
    // this name (the first series that has it), and port n among the ports listed for it.
    // False, changing nothing, when there is no such model or the port is not listed. A
    // choice made so is for this run: the start leaves the remembered choice as it is.
    bool SelectModel(const QString& modelName);
    bool SelectPort(int portNumber);
    // The name of the model selected in the list (empty when none is), which a start would take.
    QString SelectedModelName() const;
    // Baud rate, data bits, parity and stop bits as shown.
    QStringList PortSettingTexts() const;

    // The typeFeature names that select a device-type feature.
    static QStringList FeatureNames();

signals:
    // Communication has started and the configuration page is shown.
    void communicationStarted();
    // Fast reply detection was turned on or off (for the other managers of the program).
    void fastRepliesChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Picture {
        QString path;
        QImage image;
    };
    struct FeatureBinding {
        const char* name;
        CTypeFeature* (*feature)(ModelSelectDlg& page);
    };
    // What a start changes before it knows whether the device takes it.
    struct CurrentStart {
        QString seriesName;
        QString modelName;
        int port = 0;
        ModelVersionRecord model;
        QList<AutoSetStep> steps;
        CTypeFeature* feature = nullptr;
        CCommManager::PortIdentity line;
    };
    static std::span<const FeatureBinding> FeatureBindings();

    void CreateControls();
    void SetTexts();
    void FillLists();
    void OnSeriesChanged(int index);
    void OnModelChanged(int index);
    void FillModelList(const SeriesRecord& series, int selected);
    void OnFastRepliesToggled(bool on);
    void RefreshPortSettings();
    void ShowPortSettings(const SerialPortTypeRecord* settings);
    void ListPorts();
    void FillPortCombo();
    const SeriesRecord* SelectedSeries() const;
    const ModelRecord* SelectedModel() const;
    bool CheckSelection();
    CurrentStart KeepCurrentStart() const;
    void GoBackTo(const CurrentStart& previous);
    void TakeCurrentModel();
    bool OpenDevicePort();
    bool CheckDevice();
    CTypeFeature* FeatureOf(const QString& typeFeature);
    void BuildWorkspaces();
    void RememberChoice();
    void UnlockOnConfigurationPage();
    QString ShownTabCaption() const;
    static void DrawPicture(QPainter& painter, const QRect& area, const QString& path, Picture& cache);

    CCommManager& m_deviceManager;
    QString m_shownPortType;
    SerialPortTypeRecord m_portSettings;
    QListWidget* m_seriesList = nullptr;
    QListWidget* m_modelList = nullptr;
    QWidget* m_seriesPictureArea = nullptr;
    QWidget* m_modelPictureArea = nullptr;
    QLabel* m_seriesHeading = nullptr;
    QLabel* m_modelHeading = nullptr;
    QList<QLabel*> m_settingLabels;     // baud rate, data bits, parity, stop bits
    QList<QLineEdit*> m_settingBoxes;   // same order
    QLabel* m_portLabel = nullptr;
    QComboBox* m_portCombo = nullptr;
    QPushButton* m_startButton = nullptr;
    QLabel* m_startStatus = nullptr;
    QCheckBox* m_fastRepliesBox = nullptr;
    bool m_rememberFastReplies = true;

    QList<CWorkspace*> m_workspaces;
    CTypeFeature* m_feature = nullptr;
    CMyTabCtrl* m_tabStrip = nullptr;
    CFeature_ZorvBirch m_birchFeature;
    CFeature_Cedar m_cedarFeature;
    CFeature_RegularMaple m_mapleFeature;
    CFeature_Larch m_larchFeature;
    CFeature_ZorvAlder m_alderFeature;
    Picture m_seriesPicture;
    Picture m_modelPicture;
    bool m_pagesBuilt = false;
    bool m_rememberChoice = true;
};
