/*
 * Loads a parameter file for a configuration page and accepts it only if it reads and names the
 * expected model. Either refusal shows a modal error over `owner` and returns false. On a model
 * mismatch `file` already holds the other model's contents.
 */
#include "ModelParameterFile.h"

#include "CConfigXmlData.h"
#include "Language.h"
#include "MessageSeam.h"
#include "ParameterFile.h"

bool ReadParameterFileOfModel(QWidget* owner, const QString& path, ParameterFileRecord& file)
{
    return ReadParameterFileOfModel(owner, path, ConfigData().currentModelName, file);
}

bool ReadParameterFileOfModel(QWidget* owner, const QString& path, const QString& modelName, ParameterFileRecord& file)
{
    if (!ReadParameterFile(path, file)) {
        ShowMessage(owner,
                    Tr("Fail To Read Config File！Please Select The Correct File Or Configure By Manual.",
                       "配置文件读取失败！请正确选择文件或进行手动组态。"),
                    QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // The names must match exactly as text, so a difference in case or spacing is also refused.
    if (file.modelName != modelName) {
        ShowMessage(owner,
                    Tr("Current Selected Type Is Different From Config File Type.", "当前所选型号与配置文件型号不同。"),
                    QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}
