/*
 * Checks and saves range points against a graduation of the current model. Saving first requires
 * the graduation to have a sensor type, then checks every point and saves only when the checks
 * pass. The graduation is chosen by a member pointer fixed at construction and is looked up in the
 * configuration data on each call, so it follows a change of model.
 */
#include "MyMoniValueDlgST.h"

#include "CConfigXmlData.h"
#include "CSetObjProcess.h"
#include "Language.h"
#include "MessageSeam.h"
#include "ParamsLog.h"
#include "PauseSeam.h"
#include "Refusal.h"

MyMoniValueDlgST::MyMoniValueDlgST(CCommManager* manager, QWidget* parent,
                                   GraduationRecord ModelVersionRecord::*graduation, bool englishTexts)
    : CMySettingDlgST(manager, parent), m_graduation(graduation), m_englishTexts(englishTexts)
{
}

bool MyMoniValueDlgST::SaveAll()
{
    return SavePointsWith({"Saving Calibration Data...", "正在保存校准数据...",
                           "Saving Calibration Data...", "正在保存校准数据...",
                           "Save Calibration Data Complete!", "校准数据保存成功！", false});
}

bool MyMoniValueDlgST::CheckAll()
{
    return CheckPointsWith({"Check Calibration Data...", "校准数据检查...", "数据有误，请重新校准"});
}

const GraduationRecord& MyMoniValueDlgST::Graduation() const
{
    return ConfigData().currentModel.*m_graduation;
}

bool MyMoniValueDlgST::SaveRange()
{
    // The sensor type starts as nothing at all (or a blank where a file said so) until a
    // configuration page reads or chooses one; with no limits to check against, nothing
    // may be saved.
    if (Graduation().strDisplay.trimmed().isEmpty()) {
        ShowMessage(this,
                    Text("Please read parameters on the configuration interface at first!", "请先在组态界面上读取参数"),
                    QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // The && stops at a failed check, so nothing is saved then.
    return CheckAll() && SaveAll();
}

void MyMoniValueDlgST::OnSaveRange()
{
    RunAction("range save", [this] { SaveRange(); });
}

bool MyMoniValueDlgST::CheckSpan(float upper, float lower)
{
    if (lower > upper)
        return RefuseSpan(Text("Input upper limit of range shall not be less than input lower limit of range!",
                               "输入量程上限不得低于输入量程下限！"));
    const GraduationRecord& graduation = Graduation();
    // Equal limits pass the first test, and their zero span then fails here whenever rangeMin is
    // above zero. Example: with rangeMin 10, upper 50 and lower 45, the span of 5 is refused with
    // the sensor type, the text, "10.000" and the unit.
    if (graduation.rangeMin > upper - lower)
        return RefuseSpan(graduation.strDisplay + Text("Min range is", "的最小量程为")
                          + QString::asprintf("%.3f", static_cast<double>(graduation.rangeMin)) + graduation.unit);
    return true;
}

bool MyMoniValueDlgST::RefuseSpan(const QString& text)
{
    qCInfo(lcParams).noquote() << "range refused:" << text;
    return ShowRefusal(window(), nullptr, text, QStringLiteral("error"));
}

void MyMoniValueDlgST::RunCalibration(CSetObjProcess& point)
{
    // Polling stops before the pause and the calibration and restarts only if the dialog is still
    // visible; the screen value changes only when the calibration succeeded.
    StopPolling();
    PauseFor(kSettleMs);
    if (point.Calibrate(manager))
        point.ValueToScreen();
    if (isVisible())
        StartPolling();
}

QString MyMoniValueDlgST::Text(const char* english, const char* chinese) const
{
    // English needs both the flag given at construction and the English language; otherwise the
    // Chinese text is used.
    return m_englishTexts && IsEnglish() ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
}
