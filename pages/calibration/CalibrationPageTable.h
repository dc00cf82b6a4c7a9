#pragma once

#include <QString>
#include <span>

class CCommManager;
class CMySettingDlgST;
class QWidget;

// Makes one family's calibration page for the device manager, as a child of `parent`.
using CalibrationPageFactory = CMySettingDlgST* (*)(CCommManager* manager, QWidget* parent);

// One row of the calibration binding table: a model's typeDlgSetCalibrate name and the page
// it selects. A family whose page is not built yet has no factory and selects nothing.
struct CalibrationPageBinding {
    const char* name;
    CalibrationPageFactory create;
};

// The rows in the order a model's binding name is compared with them.
std::span<const CalibrationPageBinding> CalibrationPageBindings();

// The row whose name is exactly `name` (case and blanks count), or null.
const CalibrationPageBinding* FindCalibrationPage(const QString& name);
