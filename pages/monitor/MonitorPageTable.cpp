/*
 * Keeps a fixed table that maps monitor binding names to page factories. FindMonitorPage returns
 * the first row whose name matches exactly, or null.
 */
#include "MonitorPageTable.h"

#include "MonitCedarValueDlg.h"
#include "MonitLarchValueDlg.h"
#include "MonitMapleValueDlg.h"

#include <algorithm>

namespace {

// The page is created with parent as its Qt parent.
template <class Page>
MyMoniValueDlgST* Create(CCommManager* manager, QWidget* parent)
{
    return new Page(manager, parent);
}

const MonitorPageBinding kBindings[] = {
    {"Monitor_Maple_Zorv", &Create<MonitMapleValueDlg>},
    {"Monitor_Cedar", &Create<MonitCedarValueDlg>},
    {"Monitor_Larch", &Create<MonitLarchValueDlg>},
};

} // namespace

std::span<const MonitorPageBinding> MonitorPageBindings()
{
    return kBindings;
}

const MonitorPageBinding* FindMonitorPage(const QString& name)
{
    // A linear search; the comparison counts case and blanks.
    const auto* row = std::find_if(std::begin(kBindings), std::end(kBindings),
                                   [&](const MonitorPageBinding& b) { return name == QLatin1String(b.name); });
    return row == std::end(kBindings) ? nullptr : row;
}
