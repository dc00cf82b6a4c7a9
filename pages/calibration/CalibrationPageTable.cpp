/*
 * Holds the table that binds each family's typeDlgSetCalibrate name to a page factory, and looks
 * names up in it.
 */
#include "CalibrationPageTable.h"

#include "SetAlderCalibrateDlg.h"
#include "SetBirchCalibrateDlg.h"
#include "SetCedarCalibrateDlg.h"
#include "SetLarchCalibrateDlg.h"
#include "SetRowanCalibrateDlg.h"
#include "SettingMapleCalibrateDlg.h"

#include <algorithm>

namespace {

// One instantiation per page class gives each row a plain function pointer that matches
// CalibrationPageFactory.
template <class Page>
CMySettingDlgST* Create(CCommManager* manager, QWidget* parent)
{
    return new Page(manager, parent);
}

const CalibrationPageBinding kBindings[] = {
    {"SetCalibrate_Maple_Zorv", &Create<SettingMapleCalibrateDlg>},
    {"SetCalibrate_Cedar", &Create<SetCedarCalibrateDlg>},
    {"SetCalibrate_Birch", &Create<SetBirchCalibrateDlg>},
    {"SetCalibrate_Larch", &Create<SetLarchCalibrateDlg>},
    {"SetCalibrate_Rowan", &Create<SetRowanCalibrateDlg>},
    {"SetCalibrate_Alder", &Create<SetAlderCalibrateDlg>},
};

} // namespace

std::span<const CalibrationPageBinding> CalibrationPageBindings()
{
    return kBindings;
}

const CalibrationPageBinding* FindCalibrationPage(const QString& name)
{
    // A linear search from the first row, so with duplicate names the earlier row wins; the
    // comparison is exact, against Latin-1 names.
    const auto* row = std::find_if(std::begin(kBindings), std::end(kBindings),
                                   [&](const CalibrationPageBinding& b) { return name == QLatin1String(b.name); });
    return row == std::end(kBindings) ? nullptr : row;
}
