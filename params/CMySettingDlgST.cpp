/*
 * Builds the calibration page base. Rows from a page's tables become tick boxes, value boxes,
 * units, marks and buttons, and each row's object joins pointsInfo or variablesInfo in table
 * order. Check and save walk the ticked points and report through feedback. Button clicks go
 * through RunAction, so each click is a DeviceOperation of its own. While the page is visible, a
 * timer loop reads the ticked read-back values. A failed read calls StopReadBacks, which unticks,
 * disables and unhighlights them. Keys typed into point value boxes are filtered by the point's
 * input kind, with the digits-only kind widened to decimal.
 */
#include "CMySettingDlgST.h"

#include "CColorButton.h"
#include "CCommManager.h"
#include "CConfigObjProcess.h"
#include "CInputRuleGuard.h"
#include "CSetObjProcess.h"
#include "CPageKeyHook.h"
#include "DeviceOperation.h"
#include "KeyFilter.h"
#include "Language.h"
#include "ParamsLog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Calibration values are decimal numbers; the digits-only kind takes a decimal point too.
int PointKeyFilterKind(int inputKind)
{
    // Example: kInputDigits becomes kInputDecimal. Every other kind, including kInputReadOnly,
    // passes through unchanged, so AddPoint and FilterTypedKey apply the same rules.
    return inputKind == kInputDigits ? kInputDecimal : inputKind;
}

// Row tables hold UTF-8 literals for names, units and captions; keys are read as Latin-1 instead.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Columns of a row in its grid.
enum Column { kTickColumn, kValueColumn, kUnitColumn, kMarkColumn, kButtonColumn };

} // namespace

CMySettingDlgST::CMySettingDlgST(CCommManager* manager, QWidget* parent)
    : QWidget(parent), manager(manager)
{
    // The group names flows and the test station address the objects by.
    pointsInfo.title = QStringLiteral("参数标定");
    variablesInfo.titleChinese = QStringLiteral("变量上传");
    // Routes key presses aimed at the page or its controls to FilterKey, which can swallow them.
    new CPageKeyHook(this, [this](QWidget* target, QKeyEvent* event) { return FilterKey(target, event); });
    // The timer is only wired here. It first starts in showEvent, so a page that is never shown
    // never polls.
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &CMySettingDlgST::OnPollTimer);
}

bool CMySettingDlgST::SaveAll()
{
    // stepPerPoint is true here, so the bar moves once for each ticked point that is written.
    return SavePointsWith({"Saving Calibration Data...", "正在保存标定数据...",
                           "Save Calibration Data Failure!", "数据保存失败！",
                           "Save Calibration Data Complete!", "标定数据保存成功！", true});
}

bool CMySettingDlgST::CheckAndSave()
{
    // Short-circuit: a refused check writes no point, and the refusal text stays on the status
    // line.
    return CheckAll() && SaveAll();
}

bool CMySettingDlgST::CheckAll()
{
    return CheckPointsWith({"Check Calibration Data...", "标定数据检查...", "数据有误，请重新标定"});
}

bool CMySettingDlgST::CheckPointsWith(const CheckTexts& texts)
{
    feedback.SetStatus(Tr(texts.checkingEnglish, texts.checkingChinese));
    for (CSetObjProcess* point : std::as_const(pointsInfo.points)) {
        // Clears the mark of every point reached, ticked or not. Points after a refusal are not
        // reached and keep their marks.
        point->ShowMark(false);
        if (!point->IsTicked())
            continue;
        point->ScreenToValue();
        if (!point->CheckCaliLimit()) {
            qCInfo(lcParams) << "calibration check refused" << point->keyName;
            // The English text is fixed. The Chinese text puts the refused point's caption before
            // the table's suffix, so it names the point.
            feedback.SetStatus(IsEnglish() ? QStringLiteral("Wrong Data!Please Re-Calibrate!")
                                           : point->captionChinese + QString::fromUtf8(texts.refusedChineseAfterCaption));
            return false;
        }
    }
    return true;
}

bool CMySettingDlgST::SavePointsWith(const SaveTexts& texts)
{
    // The count covers every point, ticked or not, but steps are taken only for ticked points that
    // are written. CompleteProgress runs only after a full run.
    feedback.StartProgress(static_cast<int>(pointsInfo.points.size()));
    feedback.SetStatus(Tr(texts.savingEnglish, texts.savingChinese));
    for (CSetObjProcess* point : std::as_const(pointsInfo.points)) {
        if (!point->IsTicked())
            continue;
        // The mark is shown before the write, so after a failure the failing point is the last one
        // marked.
        point->ShowMark(true);
        // Stops at the first failed write. Later ticked points stay unwritten, and neither the
        // complete text nor CompleteProgress follows.
        if (!point->SaveValue(manager)) {
            qCInfo(lcParams) << "calibration save stopped at" << point->keyName;
            feedback.SetStatus(Tr(texts.failedEnglish, texts.failedChinese));
            return false;
        }
        // With stepPerPoint false, the bar jumps straight from the start to CompleteProgress.
        if (texts.stepPerPoint)
            feedback.StepProgress();
    }
    feedback.SetStatus(Tr(texts.completeEnglish, texts.completeChinese));
    feedback.CompleteProgress();
    return true;
}

void CMySettingDlgST::CheckPoints(PointsInfo& points, bool checked)
{
    // Sets the tick box and calls EnableObj directly, so points built with tickEnables false still
    // follow the group state.
    for (CSetObjProcess* point : std::as_const(points.points)) {
        // Points without a tick box are still enabled or disabled.
        if (point->labelCheck)
            point->labelCheck->setChecked(checked);
        point->EnableObj(checked);
    }
}

void CMySettingDlgST::CheckVariables(VariablesInfo& variables, bool checked)
{
    for (CConfigObjProcess* variable : std::as_const(variables.variables)) {
        if (variable->labelCheck)
            variable->labelCheck->setChecked(checked);
        variable->EnableObj(checked);
    }
}

void CMySettingDlgST::EnablePoints(PointsInfo& points, bool enable)
{
    // Changes only the enabled state; the tick boxes keep their current state.
    for (CSetObjProcess* point : std::as_const(points.points))
        point->EnableObj(enable);
}

void CMySettingDlgST::EnableVariables(VariablesInfo& variables, bool enable)
{
    for (CConfigObjProcess* variable : std::as_const(variables.variables))
        variable->EnableObj(enable);
}

void CMySettingDlgST::HighlightVariables(VariablesInfo& variables, bool on)
{
    for (CConfigObjProcess* variable : std::as_const(variables.variables))
        variable->Highlight(on);
}

QStringList CMySettingDlgST::TickVariables(const QStringList& keys)
{
    QStringList unknown;
    for (const QString& key : keys) {
        // Linear search by keyName. If two variables share a key, only the first is ticked.
        const auto found = std::find_if(variablesInfo.variables.cbegin(), variablesInfo.variables.cend(),
                                        [&key](const CConfigObjProcess* variable) { return variable->keyName == key; });
        // Unknown keys are collected rather than treated as a failure. An empty key list gives
        // back an empty list.
        if (found == variablesInfo.variables.cend()) {
            unknown << key;
            continue;
        }
        CConfigObjProcess& variable = **found;
        if (variable.labelCheck)
            variable.labelCheck->setChecked(true);
        // Enabled explicitly as well, because rows built with tickEnables false do not enable when
        // toggled.
        variable.EnableObj(true);
    }
    return unknown;
}

bool CMySettingDlgST::UploadVariables()
{
    for (CConfigObjProcess* variable : std::as_const(variablesInfo.variables)) {
        if (!variable->IsTicked()) {
            // Unticked values lose their highlight on every pass, so a value unticked between
            // passes stops looking live.
            variable->Highlight(false);
            continue;
        }
        if (variable->Upload(manager)) {
            qCDebug(lcParams).noquote() << "read back" << variable->keyName << "=" << variable->valueText;
            // The value just read is shown on screen and highlighted as current.
            variable->ValueToScreen();
            variable->Highlight(true);
            continue;
        }
        qCInfo(lcParams) << "read-back failed at" << variable->keyName << "- polling stops";
        // The loop carries on after StopReadBacks, and the result is true either way. A failure is
        // visible only through the cleared ticks and the log.
        StopReadBacks();
    }
    return true;
}

void CMySettingDlgST::StopReadBacks()
{
    // The device stopped answering: stop polling until the user ticks values again,
    // instead of failing (and reporting) every second.
    EnableVariables(variablesInfo, false);
    // EnableObj is called directly because rows built with tickEnables false are not disabled by
    // unticking.
    CheckVariables(variablesInfo, false);
    HighlightVariables(variablesInfo, false);
}

void CMySettingDlgST::UploadVariablesAgain()
{
    // A virtual step between the timer and the pass, so a page can wrap what each tick does. The
    // pass result is dropped.
    UploadVariables();
}

bool CMySettingDlgST::FilterKey(QWidget* target, QKeyEvent* event)
{
    return FilterTypedKey(target, event);
}

bool CMySettingDlgST::FilterTypedKey(QWidget* target, QKeyEvent* event)
{
    // Only a point's own value box is filtered. Read-back boxes and all other controls let every
    // key through (false).
    for (const CSetObjProcess* point : std::as_const(pointsInfo.points)) {
        if (point->valueEdit && point->valueEdit == target)
            return SwallowTypedKey(PointKeyFilterKind(point->inputKind), point->valueEdit->text(), *event, window());
    }
    return false;
}

void CMySettingDlgST::StartPolling()
{
    // start() on a running timer restarts its interval from now rather than adding a second timer.
    m_pollTimer.start(kPollIntervalMs);
}

void CMySettingDlgST::StopPolling()
{
    m_pollTimer.stop();
}

bool CMySettingDlgST::IsPolling() const
{
    return m_pollTimer.isActive();
}

void CMySettingDlgST::OnPollTimer()
{
    // With the timer stopped, no further tick can be queued while this pass runs.
    m_pollTimer.stop();
    {
        // A tick while the line is in use (a save, a step, this page's own pass after it was
        // hidden and shown, a transaction started outside any operation) is skipped: its
        // reads could only fail, and a failed read would untick every read-back value
        // although the device is fine.
        const DeviceOperation pass("read-back pass", DeviceOperation::Kind::Poll);
        // The pass object's scope ends with this block, before the restart below, so the operation
        // is finished before the next tick can come.
        if (!PollMustWait(pass))
            UploadVariablesAgain();
    }
    // A page hidden during the pass stays quiet until it is shown again.
    if (isVisible())
        StartPolling();
}

bool CMySettingDlgST::PollMustWait(const DeviceOperation& pass) const
{
    // A pass that converts to false did not get the line because another named operation holds it.
    if (!pass) {
        qCDebug(lcParams).noquote() << "read-back skipped:" << DeviceOperation::RunningName() << "runs";
        return true;
    }
    // A null manager skips the busy test and lets the pass run.
    if (manager && manager->IsBusy()) {
        qCDebug(lcParams) << "read-back skipped: the device is busy";
        return true;
    }
    return false;
}

bool CMySettingDlgST::RunAction(const char* name, std::function<void()> action)
{
    // When refused, the action never runs, the page's status line shows BusyText, and the caller
    // gets false.
    if (DeviceOperation::Run(this, name, std::move(action)))
        return true;
    feedback.SetStatus(DeviceOperation::BusyText());
    return false;
}

void CMySettingDlgST::OnSave()
{
    // CheckAndSave's result is dropped; its own status texts already report the outcome.
    RunAction("calibration save", [this] { CheckAndSave(); });
}

void CMySettingDlgST::TogglePoints(bool& flag, QAbstractButton* button, const ToggleCaptions& captions)
{
    // Example: with flag true, check becomes false, so the group is cleared, flag becomes false
    // and the caption becomes afterClearing. The next click checks the group and shows
    // afterChecking.
    const bool check = !flag;
    CheckPoints(pointsInfo, check);
    flag = check;
    SetCaption(button, check ? captions.afterChecking : captions.afterClearing);
}

void CMySettingDlgST::ToggleVariables(bool& flag, QAbstractButton* button, const ToggleCaptions& captions)
{
    // Works the same way as TogglePoints, but on the read-back values.
    const bool check = !flag;
    CheckVariables(variablesInfo, check);
    flag = check;
    SetCaption(button, check ? captions.afterChecking : captions.afterClearing);
}

QPushButton* CMySettingDlgST::AddSelectAllButton(const SelectAllToggle& toggle, QWidget* parent)
{
    auto* button = new QPushButton(Utf8(toggle.caption), parent);
    // The toggle is captured by value, so the table entry may be temporary. Only its flag pointer
    // must outlive the button.
    connect(button, &QPushButton::clicked, this,
            [this, toggle, button] { RunAction("select toggle", [this, toggle, button] { Toggle(toggle, button); }); });
    DeviceOperation::DisableWhileBusy(button);
    return button;
}

void CMySettingDlgST::Toggle(const SelectAllToggle& toggle, QAbstractButton* button)
{
    const ToggleCaptions captions{Utf8(toggle.afterClearing), Utf8(toggle.afterChecking)};
    // Any group other than Points is treated as Variables.
    if (toggle.group == ToggleGroup::Points)
        TogglePoints(*toggle.flag, button, captions);
    else
        ToggleVariables(*toggle.flag, button, captions);
}

void CMySettingDlgST::SetCaption(QAbstractButton* button, const QString& caption)
{
    // A null button is allowed; the group and flag still change.
    if (button)
        button->setText(caption);
}

void CMySettingDlgST::AddPoint(CSetObjProcess& point)
{
    // Digits-only points get decimal rules here, matching the key filter in FilterTypedKey.
    CInputRuleGuard::Apply(point.valueEdit, PointKeyFilterKind(point.inputKind));
    point.ShowObj(true);
    // Append order is table order, the order SavePointsWith and CheckPointsWith walk.
    pointsInfo.points.append(&point);
}

void CMySettingDlgST::AddVariable(CConfigObjProcess& variable)
{
    CInputRuleGuard::Apply(variable.editCtrl, variable.inputKind);
    variable.ShowObj(true);
    variablesInfo.variables.append(&variable);
}

void CMySettingDlgST::AddPointRows(std::initializer_list<PointRow> rows)
{
    for (const PointRow& row : rows) {
        // A row that is not present builds nothing: its point gets no widgets, no keyName and no
        // place in pointsInfo.
        if (row.present)
            AddPointRow(row);
    }
}

void CMySettingDlgST::AddPointRow(const PointRow& row)
{
    CSetObjProcess& point = *row.point;
    QWidget* area = row.grid->parentWidget();
    // Each row goes at the grid's current rowCount, so rows stack below whatever the grid already
    // holds, even when tables share a grid.
    const int line = row.grid->rowCount();
    point.keyName = QString::fromLatin1(row.key);
    point.captionChinese = Utf8(row.name);
    // Every table point is decimal, whatever kind the object held before.
    point.inputKind = kInputDecimal;
    point.labelCheck = new QCheckBox(point.captionChinese, area);
    point.valueEdit = new QLineEdit(area);
    auto* mark = new QLabel(QStringLiteral("√"), area);
    mark->hide();  // shown once Save reaches the point
    point.markCtrl = mark;
    row.grid->addWidget(point.labelCheck, line, kTickColumn);
    row.grid->addWidget(point.valueEdit, line, kValueColumn);
    row.grid->addWidget(mark, line, kMarkColumn);
    // Without a unit the column stays empty and extraCtrl is left as it was.
    if (row.unit) {
        point.extraCtrl = new QLabel(Utf8(row.unit), area);
        row.grid->addWidget(point.extraCtrl, line, kUnitColumn);
    }
    if (row.buttonCaption) {
        auto* button = new QPushButton(Utf8(row.buttonCaption), area);
        point.actionButton = button;
        row.grid->addWidget(button, line, kButtonColumn);
        // The point is captured by reference, so it must outlive the button. The click goes
        // through RunCalibration, so pages can override what a calibration does.
        connect(button, &QPushButton::clicked, this,
                [this, &point] { RunAction("calibration", [this, &point] { RunCalibration(point); }); });
    }
    // Without tickEnables the tick box only selects the point; enabling is left to CheckPoints and
    // EnablePoints.
    if (row.tickEnables)
        connect(point.labelCheck, &QCheckBox::toggled, this, [&point](bool checked) { point.EnableObj(checked); });
    // AddPoint comes last because its input rules go onto the value box created above.
    AddPoint(point);
}

void CMySettingDlgST::AddReadBackRows(QGridLayout* grid, std::initializer_list<ReadBackRow> rows)
{
    for (const ReadBackRow& row : rows) {
        if (row.present)
            AddReadBackRow(grid, row);
    }
}

void CMySettingDlgST::AddReadBackRow(QGridLayout* grid, const ReadBackRow& row)
{
    CConfigObjProcess& variable = *row.variable;
    QWidget* area = grid->parentWidget();
    const int line = grid->rowCount();
    variable.keyName = QString::fromLatin1(row.key);
    variable.nameChinese = Utf8(row.name);
    // Read-back values are display only: they get the read-only input kind and a read-only edit
    // box.
    variable.inputKind = kInputReadOnly;
    variable.labelCheck = new CColorButton(Utf8(row.checkCaption), area);
    variable.editCtrl = new QLineEdit(area);
    variable.editCtrl->setReadOnly(true);
    grid->addWidget(variable.labelCheck, line, kTickColumn);
    grid->addWidget(variable.editCtrl, line, kValueColumn);
    if (row.unit) {
        variable.unitCtrl = new QLabel(Utf8(row.unit), area);
        grid->addWidget(variable.unitCtrl, line, kUnitColumn);
    }
    // With tickEnables false, ticking only selects the value for polling and leaves it disabled.
    if (row.tickEnables)
        connect(variable.labelCheck, &QCheckBox::toggled, this,
                [&variable](bool checked) { variable.EnableObj(checked); });
    AddVariable(variable);
}

void CMySettingDlgST::RunCalibration(CSetObjProcess& point)
{
    // Calibrate's result is not checked here.
    point.Calibrate(manager);
}

void CMySettingDlgST::InitialiseSelections()
{
    CheckPoints(pointsInfo, true);
    EnablePoints(pointsInfo, true);
    // Both calls are needed, because unticking alone does not disable rows built without
    // tickEnables.
    CheckVariables(variablesInfo, false);
    EnableVariables(variablesInfo, false);
}

void CMySettingDlgST::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show starts a full interval, so the first read comes one second after the page appears.
    StartPolling();
}

void CMySettingDlgST::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Stopping on hide ends the loop. OnPollTimer also checks visibility in case the page is
    // hidden during a pass.
    StopPolling();
}
