#include "MyMoniValueDlgST.h"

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
