#pragma once

#include <QString>

class QWidget;

// One function page of the main window's tab strip, in tab order.
struct PageEntry {
    int dialogId = 0;
    QWidget* page = nullptr;
    QString caption;
    QString className;  // the name by which flows address the page
};
