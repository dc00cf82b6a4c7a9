/*
 * Holds two static tables that map a model's configured names to a read-back page factory and to a
 * calculator source. Lookups scan the table for an exact name match, and the span accessors expose
 * every row.
 */
#include "DebugPageTable.h"

#include "CDebugMapleGetPara.h"
#include "DebugAlderGetParaDlg.h"
#include "DebugBirchGetParaDlg.h"
#include "DebugCedarGetParaDlg.h"
#include "DebugLarchGetParaDlg.h"

#include <algorithm>

namespace {

// Each instantiation is a plain function that matches ReadBackPageFactory.
template <class Page>
CMyDebugGetParaDlgST* Create(CCommManager* manager, QWidget* parent)
{
    return new Page(manager, parent);
}

const ReadBackPageBinding kReadBackPages[] = {
    {"DebugGetPara_Maple_Zorv", &Create<CDebugMapleGetPara>},
    {"DebugGetPara_Cedar", &Create<DebugCedarGetParaDlg>},
    {"DebugGetPara_Birch", &Create<DebugBirchGetParaDlg>},
    {"DebugGetPara_Larch", &Create<DebugLarchGetParaDlg>},
    {"DebugGetPara_Alder", &Create<DebugAlderGetParaDlg>},
    {"DebugGetPara_Rowan", nullptr},
};

// Families absent here (Larch, Alder, Rowan) get no calculator.
const CalculatorBinding kCalculators[] = {
    {"DebugCalculator_Maple_Zorv", CalculatorSource::Maple},
    {"DebugCalculator_Cedar", CalculatorSource::Cedar},
    {"DebugCalculator_Birch", CalculatorSource::Birch},
};

template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], const QString& name)
{
    // A linear scan in which the first match wins, so a duplicated name further down is never
    // found. Names are compared as Latin-1.
    const Row* row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& r) { return name == QLatin1String(r.name); });
    return row == std::end(rows) ? nullptr : row;
}

} // namespace

std::span<const ReadBackPageBinding> ReadBackPageBindings()
{
    return kReadBackPages;
}

std::span<const CalculatorBinding> CalculatorBindings()
{
    return kCalculators;
}

const ReadBackPageBinding* FindReadBackPage(const QString& name)
{
    return FindRow(kReadBackPages, name);
}

const CalculatorBinding* FindCalculator(const QString& name)
{
    return FindRow(kCalculators, name);
}
