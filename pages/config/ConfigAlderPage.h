#pragma once

#include "CConfigPage.h"
#include "CSignalRangeEdit.h"

#include <span>

class CSignalTypeCombo;

// The input and output pages of the Alder isolators: a signal type and a range, the type
// list and the starting unit taken from the model, and the page check that the range is
// ordered and wide enough. Their refusals are titled "error".
class ConfigAlderPage : public CConfigPage {
    Q_OBJECT
public:
    static constexpr char kRefusalCaption[] = "error";
    // The smallest span between the two range ends, in whole units.
    static constexpr int kMinimumSpan = 2;

    // The types a model value offers, in list order, and the unit both labels start in.
    struct TypeOffer {
        const char* modelValue;
        std::span<const char* const> items;
        SignalUnit unit;
    };

protected:
    ConfigAlderPage(CCommManager* manager, QWidget* parent);

    // Adds the type, upper and lower rows with the list and the unit the model's value
    // offers (a value no offer names: an empty list and "mA"), the range ends following
    // the type.
    void AddSignalRows(CSignalTypeCombo& type, CSignalRangeEdit& upper, CSignalRangeEdit& lower,
                       std::span<const TypeOffer> offers, const QString& modelValue,
                       std::span<const ParamNames, 3> names);

    // The base check, then the range ends compared by their whole parts (as the devices'
    // tools always did): upper below lower is refused with `orderMessage`, and so is a
    // span of less than the minimum.
    bool CheckSpan(const CSignalRangeEdit& upper, const CSignalRangeEdit& lower, const char* orderMessage);
};
