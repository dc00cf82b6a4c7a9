#pragma once

#include "CWorkspace.h"
#include "ConfigPageBindings.h"
#include "DownloadVerification.h"

#include <QList>
#include <QWidget>

#include <functional>

class CCommManager;
class CConfigObjProcess;
class CMyDlgST;
class CMyProgressCtrl;
class ConfigCompareDlg;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct ParameterFileRecord;

// The configuration workspace: hosts the configuration pages of the current model (device
// information, input, output) with a tree of their parameters, and runs the whole-device
// operations over them: upload, check and download (with the reference tables), save to
// and open from parameter files, the model's default parameters, tick or untick all.
//
// Model selection builds the pages when communication starts and clears them before the
// next start (CWorkspace). The automatic calibration flows reach the pages and their
// parameters through Pages() and FindObject() and run the same operations.
class ConfigDlg : public QWidget, public CWorkspace {
    Q_OBJECT
public:
    // `device` is the main window's device manager; `bindings` names the page class of
    // every binding name (the program's own table unless a test brings its pages).
    ConfigDlg(CCommManager* device, QWidget* parent = nullptr,
              std::span<const ConfigPageBinding> bindings = ConfigPageBindings());
    ~ConfigDlg() override;

    void BuildModelPages() override;
    void ClearModelPages() override;

    // Creates the pages that the current model's binding names select, with their tree
    // branches. False, changing nothing, while a device operation uses the pages.
    bool BuildPages();
    // Removes every tree node and every page. False, changing nothing, while a device
    // operation uses them.
    bool ClearPages();

    // Each page's UploadAll in order; stops at the first page that fails.
    bool UploadAllPages();
    // Each page's CheckAll in order; the first page that fails is shown alone.
    bool CheckAllPages();
    // Every page's CheckAll (CheckAllPages), and only when all pass each page's
    // DownloadAll in order, then the reference tables of the pages that have some. A
    // download that fails before a Cedar-protocol device's closing parameter discards what
    // it wrote (CedarDownloadClosing).
    bool DownloadAllPages();
    // Reads a parameter file and assigns its values to the parameters with its keys;
    // nothing is sent to the device. False (nothing changed) when the file does not read.
    bool ApplyParameterFile(const QString& path);

    // The pages of the current model in order: device information, input, output.
    const QList<CMyDlgST*>& Pages() const { return m_pages; }
    // The parameter a flow step addressing `key` acts on: the first with that key on a
    // page, a later page's winning over an earlier one's; null when no page has it.
    CConfigObjProcess* FindObject(const QString& key) const;

    // The device number of the device these pages talk to, as the last upload or download
    // that included the device-number parameter read or wrote it; empty when none did, when
    // that transfer failed, and once the pages are cleared. A value typed, opened from a
    // parameter file or taken from the defaults is not the device's until it is written.
    QString KnownDeviceNumber() const { return m_knownDeviceNumber; }

    // The buttons' actions; each is a device operation, refused on the status line while
    // another one runs (the buttons are disabled then).
    void OnUpload();
    void OnDownload();
    void OnSave();
    void OnOpen();
    void OnDefault();
    void OnSelectToggle();
    // Reads the ticked parameters from the device, leaving the pages as they are, and
    // shows them beside the pages' values in the compare window.
    void OnCompare();

    QPushButton* UploadButton() const { return m_upload; }
    QPushButton* DownloadButton() const { return m_download; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* SelectButton() const { return m_select; }
    QPushButton* DefaultButton() const { return m_default; }
    QPushButton* CompareButton() const { return m_compare; }
    // Null until the first compare.
    ConfigCompareDlg* CompareWindow() const { return m_compareWindow; }
    // "Verify after download": as the user left it; ticking or clearing it is remembered
    // for the user. UseVerificationForThisRun sets it for this run only (the command line).
    QCheckBox* VerifyBox() const { return m_verify; }
    void UseVerificationForThisRun(bool on);
    // What the last download wrote (up to its failure, if it failed) and, when it was
    // verified, what reading it back found.
    const DownloadReport& LastDownload() const { return m_lastDownload; }
    // The Save and Open buttons once the file is chosen. Saving takes and checks every
    // page's values first; false when one is refused or the file cannot be written.
    // Opening shows its messages as the button does; false when the file was refused.
    bool SaveParametersTo(const QString& path);
    bool OpenParametersFrom(const QString& path);
    // Assigns the values of a parameter file already read to the parameters with its keys
    // and shows them; nothing is sent to the device.
    void AssignParameters(const ParameterFileRecord& file);

    QLabel* Title() const { return m_title; }
    QLabel* StatusLine() const { return m_status; }
    CMyProgressCtrl* Progress() const { return m_progress; }
    QTreeWidget* Tree() const { return m_tree; }

signals:
    // Every text the status line shows, as it is shown (a run without a window prints them).
    void statusChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunAction(const char* name, std::function<void()> action);
    void SaveParameterFile();
    void OpenParameterFile();
    void ApplyDefaultParameters();
    void CreateControls();
    void SetCaptions();
    void UpdateSelectCaption();
    // The pages the current model's binding names select, in page order, hidden.
    QList<CMyDlgST*> CreatePages(QWidget* parent) const;
    void AddTreeBranch(CMyDlgST& page);
    void PlacePages();
    void ShowOnlyPage(const CMyDlgST* page);
    void OnTreeSelection(QTreeWidgetItem* current);
    int ParameterCount() const;
    void SetStatus(const QString& text);
    ParameterFileRecord CollectParameters() const;
    void ReselectGraduation(const ParameterFileRecord& file);
    QString ChooseSavePath();
    void NoteDeviceNumber(const CMyDlgST& page, bool transferred);
    bool FinishDownload(DownloadVerification& verification);

    CCommManager* m_device;
    std::span<const ConfigPageBinding> m_bindings;
    QList<CMyDlgST*> m_pages;
    // What the next click of the Select toggle does; kept for the whole run, also when
    // the pages are rebuilt.
    bool m_nextSelectsNone = true;
    QString m_knownDeviceNumber;

    QPushButton* m_save = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_upload = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_default = nullptr;
    QPushButton* m_compare = nullptr;
    ConfigCompareDlg* m_compareWindow = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_status = nullptr;
    CMyProgressCtrl* m_progress = nullptr;
    QTreeWidget* m_tree = nullptr;
    QWidget* m_pageArea = nullptr;
    QCheckBox* m_verify = nullptr;
    bool m_rememberVerify = true;
    DownloadReport m_lastDownload;
};
