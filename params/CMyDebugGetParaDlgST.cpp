#include "CMyDebugGetParaDlgST.h"

#include "CConfigObjProcess.h"
#include "Language.h"
#include "ParamsLog.h"

CMyDebugGetParaDlgST::CMyDebugGetParaDlgST(CCommManager* manager, QWidget* parent)
    : QWidget(parent), manager(manager)
{
}

bool CMyDebugGetParaDlgST::UploadAll()
{
    feedback.StartProgress(static_cast<int>(pageInfo.objects.size()));
    feedback.SetStatus(Tr("Upload Calibration Data...", "上传标定数据..."));
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        if (!object->Upload(manager)) {
            qCInfo(lcParams) << "read-back upload stopped at" << object->keyName;
            feedback.SetStatus(IsEnglish() ? object->nameEnglish + QStringLiteral("Upload Failure")
                                           : object->nameChinese + QStringLiteral("上传失败"));
            return false;
        }
        object->ValueToScreen();
        feedback.StepProgress();
    }
    feedback.CompleteProgress();
    feedback.SetStatus(Tr("Upload Calibration Data Complete!", "标定数据上传完毕！"));
    return true;
}

void CMyDebugGetParaDlgST::AddObject(CConfigObjProcess& object)
{
    object.pageInfo = &pageInfo;
    object.ShowObj(true);
    pageInfo.objects.append(&object);
}
