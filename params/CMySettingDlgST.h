#pragma once

#include "CPageFeedback.h"
#include "PointsInfo.h"
#include "VariablesInfo.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>

class CCommManager;
class CConfigObjProcess;
class CSetObjProcess;
class DeviceOperation;
class QAbstractButton;
class QGridLayout;
class QKeyEvent;
class QPushButton;

// Base of the calibration pages (and, through MyMoniValueDlgST, of the monitor value
// pages). It holds the calibration points and the read-back values, checks and saves the
// ticked points with status texts and progress on the page's own status line and bar, and
// while the page is shown reads the ticked read-back values once a second. A failed read
// unticks and disables every read-back value, which ends polling until the user ticks
// values again. A page describes its points, read-back values and select-all toggles as
// tables; the base builds their rows and wires them.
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
    // Ticks (and so enables) the read-back values of these keys, as the user would; the keys
    // the page has no read-back value for come back.
    QStringList TickVariables(const QStringList& keys);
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
    // device operation of its own; a tick while another one runs, or while a transaction
    // waits for the device, reads nothing.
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

    // One row of a page's table of points: the tick box named after the point, the value
    // box, the unit label (none without one; shown and enabled with the point), the tick
    // mark and the calibrate button (none without a caption), appended to `grid`. A row
    // that is not present leaves its point off the page.
    struct PointRow {
        CSetObjProcess* point;
        const char* key;
        const char* name;
        const char* buttonCaption;
        QGridLayout* grid;
        bool present = true;
        const char* unit = nullptr;
        bool tickEnables = true;  // the tick box enables the point's controls
    };
    // One row of the read-back table: the tick box with its caption, the display-only value
    // box and the unit label (none without one).
    struct ReadBackRow {
        CConfigObjProcess* variable;
        const char* key;
        const char* name;
        const char* checkCaption;
        const char* unit;
        bool present = true;
        bool tickEnables = true;  // false: ticking only selects the value for polling
    };
    enum class ToggleGroup { Points, Variables };
    // A select-all button: the group it ticks or clears, its flag and its captions. The
    // flag lives for the whole program run, not per page: a page rebuilt for another model
    // continues where the last click left it.
    struct SelectAllToggle {
        ToggleGroup group;
        bool* flag;
        const char* caption;  // when the page is built
        const char* afterClearing;
        const char* afterChecking;
    };

protected:
    // Builds the present rows and adds their objects in table order, which is the order
    // flows address them in and Save writes them.
    void AddPointRows(std::initializer_list<PointRow> rows);
    void AddReadBackRows(QGridLayout* grid, std::initializer_list<ReadBackRow> rows);
    // The toggle's button; a click is an action of its own (the ticks decide what a save
    // writes and a pass reads, so they do not change under a running one).
    QPushButton* AddSelectAllButton(const SelectAllToggle& toggle, QWidget* parent);
    // What a point's calibrate button runs (as an action): the point's Calibrate. A page
    // whose points need more around it (a pause first, polling held) overrides it.
    virtual void RunCalibration(CSetObjProcess& point);

    // Puts the character rules of its input kind on the value box (see CMyDlgST), shows
    // the point or read-back value and appends it to its group.
    void AddPoint(CSetObjProcess& point);
    void AddVariable(CConfigObjProcess& variable);
    // The state every page starts in: points ticked and enabled, read-back values
    // unticked and disabled (nothing is polled until the user ticks a value).
    void InitialiseSelections();
    // After a failed read: unticks, disables and unhighlights every read-back value.
    void StopReadBacks();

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
    // A tick that would collide with the running operation, or with a transaction that
    // waits for the device, reads nothing.
    bool PollMustWait(const DeviceOperation& pass) const;
    void Toggle(const SelectAllToggle& toggle, QAbstractButton* button);
    void AddPointRow(const PointRow& row);
    void AddReadBackRow(QGridLayout* grid, const ReadBackRow& row);
    static void SetCaption(QAbstractButton* button, const QString& caption);

    QTimer m_pollTimer;
};
