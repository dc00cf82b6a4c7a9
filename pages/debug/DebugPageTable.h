#pragma once

#include "CDebugMapleCalculatorDlg.h"

#include <QString>
#include <span>

class CCommManager;
class CMyDebugGetParaDlgST;
class QWidget;

// Makes one family's read-back page for the device manager, as a child of `parent`.
using ReadBackPageFactory = CMyDebugGetParaDlgST* (*)(CCommManager* manager, QWidget* parent);

// One row of the read-back binding table: a model's typeDlgDebugGetPara name and the page it
// selects. A row without a factory names a family whose debug function is unavailable: the
// user is told so.
struct ReadBackPageBinding {
    const char* name;
    ReadBackPageFactory create;
};

// One row of the calculator binding table: a model's typeDlgDebugCalculator name and where
// the calculator reads that device.
struct CalculatorBinding {
    const char* name;
    CalculatorSource source;
};

std::span<const ReadBackPageBinding> ReadBackPageBindings();
std::span<const CalculatorBinding> CalculatorBindings();

// The row whose name is exactly `name` (case and blanks count), or null.
const ReadBackPageBinding* FindReadBackPage(const QString& name);
const CalculatorBinding* FindCalculator(const QString& name);
