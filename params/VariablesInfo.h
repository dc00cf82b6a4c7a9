#pragma once

#include <QList>
#include <QString>

class CConfigObjProcess;
class QTreeWidgetItem;

// The read-back values of a calibration or monitor page ("变量上传"), such as AD codes,
// polled once a second while the page is shown. The list does not own the objects.
struct VariablesInfo {
    QTreeWidgetItem* treeItem = nullptr;
    QString titleChinese;
    QString titleEnglish;
    QList<CConfigObjProcess*> variables;
};
