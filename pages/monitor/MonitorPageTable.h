#pragma once

#include <QString>
#include <span>

class CCommManager;
class MyMoniValueDlgST;
class QWidget;

// Makes one family's monitor value page for the device manager, as a child of `parent`.
using MonitorPageFactory = MyMoniValueDlgST* (*)(CCommManager* manager, QWidget* parent);

// One row of the monitor binding table: a model's typeDlgMonitorOutput name and the page
// it selects.
struct MonitorPageBinding {
    const char* name;
    MonitorPageFactory create;
};

// The rows in the order a model's binding name is compared with them.
std::span<const MonitorPageBinding> MonitorPageBindings();

// The row whose name is exactly `name` (case and blanks count), or null.
const MonitorPageBinding* FindMonitorPage(const QString& name);
