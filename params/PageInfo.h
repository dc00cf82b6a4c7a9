#pragma once

#include <QList>
#include <QString>

class CConfigObjProcess;
class QTreeWidgetItem;

// What a configuration (or debug read-back) page tells its workspace about itself: its
// node in the workspace tree, its titles and its parameters in page order. The list does
// not own the objects; they are members of the page.
struct PageInfo {
    QTreeWidgetItem* pageTreeItem = nullptr;
    QString titleChinese;
    QString titleEnglish;
    QList<CConfigObjProcess*> objects;
};
