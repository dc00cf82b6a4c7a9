#pragma once

#include "CPageFeedback.h"
#include "PointsInfo.h"
#include "VariablesInfo.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class CCommManager;
class CConfigObjProcess;
class CSetObjProcess;
class QAbstractButton;
class QKeyEvent;

// Base of the calibration pages (and, through MyMoniValueDlgST, of the monitor value
// pages). It holds the calibration points and the read-back values, checks and saves the
// ticked points with status texts and progress on the page's own status line and bar, and
// while the page is shown reads the ticked read-back values once a second. A failed read
// unticks and disables every read-back value, which ends polling until the user ticks
// values again.
class CMySettingDlgST : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 1000;

    explicit CMySettingDlgST(CCommManager* manager, QWidget* parent = nullptr);

    PointsInfo pointsInfo;
    VariablesInfo variablesInfo;
    CCommManager* manager;
    CPageFeedback feedback;              // the page binds its progress bar and status line

    // Writes every ticked point, one progress step each; stops at the first failure.
    virtual bool SaveAll();
    virtual bool CheckAndSave();
    // Checks every ticked point against its limits; stops at the first refusal.
    virtual bool CheckAll();
    virtual void CheckPoints(PointsInfo& points, bool checked);
    virtual void CheckVariables(VariablesInfo& variables, bool checked);
    virtual void EnablePoints(PointsInfo& points, bool enable);
    virtual void EnableVariables(VariablesInfo& variables, bool enable);
    virtual void HighlightVariables(VariablesInfo& variables, bool on);
    // One polling pass over the read-back values; always true.
    virtual bool UploadVariables();
    virtual void UploadVariablesAgain();
    // Decides on a key press aimed at the page or one of its controls; true swallows it.
    // Only characters typed into a point's value box are filtered.
    virtual bool FilterKey(QWidget* target, QKeyEvent* event);

    // The read-back timer: started when the page is shown, stopped when it is hidden.
    // Pages stop it around their own longer device work.
    void StartPolling();
    void StopPolling();
    bool IsPolling() const;
    // One timer tick: stop the timer, read, start it again (only while the page is shown),
    // so passes never overlap and the interval runs from the end of a pass. The pass is a
    // device operation of its own; a tick while another one runs reads nothing.
    void OnPollTimer();

    // A button's action as a device operation of its own (DeviceOperation::Run): it runs
    // now, or right after a read-back pass, or is refused on the page's status line while
    // another operation runs (false).
    bool RunAction(const char* name, std::function<void()> action);
    // The save button: CheckAndSave as an action.
    void OnSave();

    // Captions of a select-all toggle button after it cleared or checked its group.
    struct ToggleCaptions {
        QString afterClearing;
        QString afterChecking;
    };
    // A click on a select-all toggle. `flag` lives for the whole program run: set, the
    // click clears the group and the flag; clear, it checks the group and sets the flag.
    void TogglePoints(bool& flag, QAbstractButton* button, const ToggleCaptions& captions);
    void ToggleVariables(bool& flag, QAbstractButton* button, const ToggleCaptions& captions);

protected:
    // Puts the character rules of its input kind on the value box (see CMyDlgST), shows
    // the point or read-back value and appends it to its group.
    void AddPoint(CSetObjProcess& point);
    void AddVariable(CConfigObjProcess& variable);
    // The state every page starts in: points ticked and enabled, read-back values
    // unticked and disabled (nothing is polled until the user ticks a value).
    void InitialiseSelections();

    struct CheckTexts {
        const char* checkingEnglish;
        const char* checkingChinese;
        const char* refusedChineseAfterCaption;  // English: "Wrong Data!Please Re-Calibrate!"
    };
    bool CheckPointsWith(const CheckTexts& texts);

    struct SaveTexts {
        const char* savingEnglish;
        const char* savingChinese;
        const char* failedEnglish;
        const char* failedChinese;
        const char* completeEnglish;
        const char* completeChinese;
        bool stepPerPoint;
    };
    bool SavePointsWith(const SaveTexts& texts);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool FilterTypedKey(QWidget* target, QKeyEvent* event);
    static void SetCaption(QAbstractButton* button, const QString& caption);

    QTimer m_pollTimer;
};
