/*
 * Carries out one automatic-calibration step and answers with a StepCode. Execute picks a handler
 * by the step's region, and each handler then dispatches on the action name. Values coming in are
 * read from step.valueRecv, and results going out are written to step.valueSend. Wait steps run
 * nested event loops listed in m_waits, so CancelWait can end all of them. StartAutoCali clears
 * the run flags that the main window's AutoCalFailed, AutoCalStopped and AutoCalFinished set while
 * the assistant runs.
 */
#include "CStepExecutor.h"

#include "AppLog.h"
#include "AutoAssistantDlg.h"
#include "CCommManager.h"
#include "CConfigObjProcess.h"
#include "CColorButton.h"
#include "CMyDlgST.h"
#include "CMySettingDlgST.h"
#include "CSetObjProcess.h"
#include "MeterLink.h"
#include "SettingDlg.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "CUdpLink.h"
#include "ConfigDlg.h"
#include "CrtNumber.h"
#include "Language.h"
#include "MessageSeam.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// Status codes of a step.
enum StepCode {
    // kDone and kDoneWithData are the two success codes; every other code names where a step
    // stopped. kDoneWithData is returned both when valueSend was filled and when valueRecv was
    // consumed.
    kDone = 1,
    kDoneWithData = 2,
    kFailed = 3,
    kUploadFailed = 4,
    kDownloadFailed = 5,
    kObjectNotFound = 6,
    kCalibrationFailed = 7,
    kSaveFailed = 8,
    kActionUndefined = 9,
    kRegionUndefined = 10,
    kPageNotFound = 11,
    kMeterFailed = 12,
    kBadValue = 13,
    kStopped = 14,
};

// The longest Wait or ThreadSleep a step may ask for. More is a slip of the keyboard (a few
// digits too many) that would hold the program for days or weeks.
constexpr int kLongestPauseMs = 60 * 60 * 1000;

// Exact, case-sensitive match, so an action "wait" is not "Wait" and ends as kActionUndefined.
bool Is(const QString& text, const char* name)
{
    return text == QLatin1String(name);
}

// The first object of a page's list with this key, or -1.
template <class Object>
qsizetype IndexOfKey(const QList<Object*>& objects, const QString& key)
{
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (objects[i]->keyName == key)
            return i;
    }
    return -1;
}

// A point without a check box is passed over silently.
void SetChecked(CSetObjProcess* point, bool checked)
{
    if (point->labelCheck)
        point->labelCheck->setChecked(checked);
}

} // namespace

CStepExecutor::CStepExecutor(CTesselDlg& mainWindow) : m_main(mainWindow) {}

// An unknown or empty region gives kRegionUndefined. "Null" is a real region name for the actions
// that need no page.
int CStepExecutor::Execute(AutoSetStep& step)
{
    using Handler = int (CStepExecutor::*)(AutoSetStep&);
    static const struct {
        const char* region;
        Handler handler;
    } kRegions[] = {
        {"Config", &CStepExecutor::ExecuteConfig},
        {"SettingCalibrate", &CStepExecutor::ExecuteSettingCalibrate},
        {"SettingGetValue", &CStepExecutor::ExecuteSettingGetValue},
        {"Null", &CStepExecutor::ExecuteNull},
    };
    for (const auto& region : kRegions) {
        if (Is(step.region, region.region))
            return (this->*region.handler)(step);
    }
    return kRegionUndefined;
}

int CStepExecutor::ExecuteConfig(AutoSetStep& step)
{
    ConfigDlg* config = m_main.ConfigPage();
    if (!config)
        return kPageNotFound;
    const QString& action = step.actionCommand;
    // "AllObject" moves every page without touching the check boxes. The ToScreen and ToData
    // variants behave alike, because there is no single value to return.
    if (Is(step.targetObject, "AllObject")) {
        if (Is(action, "UploadToScreen") || Is(action, "UploadToData"))
            return config->UploadAllPages() ? kDone : kUploadFailed;
        if (Is(action, "DownloadFromScreen") || Is(action, "DownloadFromData"))
            return config->DownloadAllPages() ? kDone : kDownloadFailed;
        return kActionUndefined;
    }

    CConfigObjProcess* object = config->FindObject(step.targetObject);
    if (!object)
        return kObjectNotFound;
    // Only the step's own parameter takes part in the walks over the pages.
    for (CMyDlgST* page : config->Pages())
        page->CheckAllBoxes(false);
    // With no box on the object, all boxes stay cleared for the walks below.
    if (object->labelCheck)
        object->labelCheck->setChecked(true);

    if (Is(action, "UploadToScreen"))
        return config->UploadAllPages() ? kDone : kUploadFailed;
    if (Is(action, "UploadToData")) {
        if (!config->UploadAllPages())
            return kUploadFailed;
        // valueSend takes the object's valueText as it stands after the upload.
        step.valueSend = object->valueText;
        return kDoneWithData;
    }
    if (Is(action, "DownloadFromScreen"))
        return config->CheckAllPages() && config->DownloadAllPages() ? kDone : kDownloadFailed;
    if (Is(action, "DownloadFromData")) {
        // The received value goes into valueText, then to the screen, then to the device.
        // kDoneWithData is returned although nothing is sent back.
        object->valueText = step.valueRecv;
        object->ValueToScreen();
        return config->DownloadAllPages() ? kDoneWithData : kDownloadFailed;
    }
    return kActionUndefined;
}

// The page the calibration workspace shows for the current model, if any.
CMySettingDlgST* CStepExecutor::CalibrationPage() const
{
    SettingDlg* workspace = m_main.SettingPage();
    return workspace ? workspace->CurrentPage() : nullptr;
}

int CStepExecutor::ExecuteSettingCalibrate(AutoSetStep& step)
{
    const QString& action = step.actionCommand;
    // Handled before any page lookup: the action's own name is sent as a datagram and kDone is
    // returned without waiting for a reply.
    if (Is(action, "DI610VOve")) {
        m_main.UdpLink().sendText = QByteArrayLiteral("DI610VOve");
        m_main.UdpLink().Send();
        return kDone;
    }
    CMySettingDlgST* page = CalibrationPage();
    if (!page)
        return kObjectNotFound;
    QList<CSetObjProcess*>& points = page->pointsInfo.points;
    // A missing point and a missing page both give kObjectNotFound.
    const qsizetype index = IndexOfKey(points, step.targetObject);
    if (index < 0)
        return kObjectNotFound;
    CSetObjProcess* point = points[index];
    CCommManager* device = &m_main.DeviceManager();

    if (Is(action, "CalibrateToScreen"))
        return point->Calibrate(device) ? kDone : kCalibrationFailed;
    if (Is(action, "CalibrateToData")) {
        if (!point->Calibrate(device))
            return kCalibrationFailed;
        point->ValueToScreen();
        step.valueSend = point->valueText;
        return kDoneWithData;
    }
    if (Is(action, "SaveValueFromScreen") || Is(action, "SaveValueFromData")) {
        // Only this point is saved.
        page->CheckPoints(page->pointsInfo, false);
        // Every point is unticked first, so CheckAndSave sees only this one.
        SetChecked(point, true);
        const bool fromData = Is(action, "SaveValueFromData");
        if (fromData) {
            point->valueText = step.valueRecv;
            point->ValueToScreen();
        }
        const bool saved = page->CheckAndSave();
        // A save from the screen unticks the point again; a save from data leaves it ticked.
        if (!fromData)
            SetChecked(point, false);
        return saved ? kDone : kSaveFailed;
    }
    if (Is(action, "ReadMuiltimeterToScreen") || Is(action, "ReadMuiltimeterToData")) {
        double reading = 0.0;
        // On a failed read the point keeps its old value.
        if (!ReadMeterValue(m_main.MeterManager(), reading))
            return kMeterFailed;
        // The reference is read across the calibrator's 100 ohm shunt: ten times the volts.
        point->valueText = QString::asprintf("%.6f", reading * 10);
        point->ValueToScreen();
        if (Is(action, "ReadMuiltimeterToScreen"))
            return kDone;
        step.valueSend = point->valueText;
        return kDoneWithData;
    }
    return kActionUndefined;
}

int CStepExecutor::ExecuteSettingGetValue(AutoSetStep& step)
{
    CMySettingDlgST* page = CalibrationPage();
    if (!page)
        return kObjectNotFound;
    const QList<CConfigObjProcess*>& values = page->variablesInfo.variables;
    const qsizetype index = IndexOfKey(values, step.targetObject);
    if (index < 0)
        return kObjectNotFound;
    // The object is looked up before the action is checked, so an unknown object is reported ahead
    // of an unknown action.
    if (!Is(step.actionCommand, "GetValueToData"))
        return kActionUndefined;
    if (!values[index]->Upload(&m_main.DeviceManager()))
        return kUploadFailed;
    step.valueSend = values[index]->valueText;
    return kDoneWithData;
}

int CStepExecutor::ExecuteNull(AutoSetStep& step)
{
    const QString& action = step.actionCommand;
    if (Is(action, "ShowWindow"))
        return ShowWindow(step.targetObject);
    if (Is(action, "Wait") || Is(action, "ThreadSleep"))
        return Pause(action, step.valueRecv);
    if (Is(action, "StartAutoCali"))
        return StartAutoCali();
    if (Is(action, "SwitchPortForMultimeter"))
        return SwitchPortForMultimeter(step.valueRecv);
    if (Is(action, "PopOutMsgBox"))
        return PopOutMsgBox(step.targetObject, step.valueRecv);
    return kActionUndefined;
}

// Shows the page for the operator; the lock and the remembered page stay as they are.
int CStepExecutor::ShowWindow(const QString& className)
{
    const int index = m_main.PageIndex(className);
    if (index < 0)
        return kPageNotFound;
    m_main.Tab()->ShowPage(index);
    return kDone;
}

// A refused length is answered at once, without any waiting.
int CStepExecutor::Pause(const QString& action, const QString& value)
{
    // Negative values are clamped to 0. Example: "3600000" passes, "3600001" gives kBadValue.
    const int milliseconds = qMax(0, CrtToLong(value));
    if (milliseconds > kLongestPauseMs) {
        qCWarning(lcApp).noquote() << action << "of" << value << "ms refused: longer than an hour";
        return kBadValue;
    }
    if (Is(action, "Wait"))
        return Wait(milliseconds);
    // Blocks everything on purpose: the flow wants nothing to happen meanwhile.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return kDone;
}

int CStepExecutor::Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer timer;
    // A precise single-shot timer ends the loop. A cancelled wait still returns kDone.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    // The loop is registered before exec and removed after it, so CancelWait only reaches loops
    // that are still running.
    m_waits.append(&loop);
    loop.exec();
    m_waits.removeOne(&loop);
    return kDone;
}

// A wait inside another one's loop holds the outer one until it returns: stopping one
// alone would leave the flow waiting for the other.
void CStepExecutor::CancelWait()
{
    for (QEventLoop* wait : std::as_const(m_waits))
        wait->quit();
}

int CStepExecutor::StartAutoCali()
{
    // Cleared first so a previous run's outcome cannot leak in. The flags are read right after
    // StartAutoCal returns, so only outcomes reported by then count.
    runFailed = runStopped = runFinished = false;
    AutoAssistantDlg* assistant = m_main.Assistant();
    if (!assistant || !assistant->IsWindowOpen()) {
        ShowMessage(&m_main, Tr("Please Open The Automatic Calibration Assistant First!", "请先打开自动标定小助手！"),
                    QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
        return kFailed;
    }
    assistant->StartAutoCal();
    // runFailed is checked before runStopped, so a run reporting both gives kFailed. runFinished
    // is not read here.
    if (runFailed)
        return kFailed;
    if (runStopped)
        return kStopped;
    return kDone;
}

int CStepExecutor::SwitchPortForMultimeter(const QString& value)
{
    // Only the exact words "Close" and "Open" are accepted; anything else gives kBadValue.
    if (Is(value, "Close")) {
        m_main.MeterManager().ClosePort();
        return kDone;
    }
    if (Is(value, "Open"))
        return m_main.MeterManager().ReopenPort() ? kDone : kFailed;
    return kBadValue;
}

int CStepExecutor::PopOutMsgBox(const QString& className, const QString& text)
{
    const int index = m_main.PageIndex(className);
    if (index < 0)
        return kPageNotFound;
    // The message is parented to the page the step names.
    ShowMessage(m_main.Pages()[index].page, text, QStringLiteral("Info"));
    return kDone;
}
