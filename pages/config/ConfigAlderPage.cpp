/*
 * Shared base of the Alder input and output pages. AddSignalRows adds the type combo and the two
 * range edits with a list and unit chosen by the model value, then binds the ends to the type.
 * CheckSpan runs the dialog's own check before comparing the ends.
 */
#include "ConfigAlderPage.h"

#include "CSignalTypeCombo.h"
#include "CrtNumber.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

ConfigAlderPage::ConfigAlderPage(CCommManager* manager, QWidget* parent) : CConfigPage(manager, kRefusalCaption, parent)
{
}

void ConfigAlderPage::AddSignalRows(CSignalTypeCombo& type, CSignalRangeEdit& upper, CSignalRangeEdit& lower,
                                    std::span<const TypeOffer> offers, const QString& modelValue,
                                    std::span<const ParamNames, 3> names)
{
    // The first offer whose model value equals modelValue wins. If none matches, the list stays
    // empty and the unit stays mA.
    const auto offer = std::ranges::find_if(
        offers, [&](const TypeOffer& candidate) { return modelValue == QString::fromUtf8(candidate.modelValue); });
    QStringList items;
    SignalUnit unit = SignalUnit::Milliamp;
    if (offer != offers.end()) {
        for (const char* item : offer->items)
            items.append(QString::fromUtf8(item));
        unit = offer->unit;
    }
    const char* unitText = unit == SignalUnit::Milliamp ? "mA" : "V";
    // Nothing is selected until a value is shown or chosen.
    AddCombo(type, names[0], items)->setCurrentIndex(-1);
    AddEdit(upper, names[1], kInputDecimal, unitText);
    AddEdit(lower, names[2], kInputDecimal, unitText);
    // Binding comes after AddEdit, so both edits already have their rows when the type starts to
    // drive them.
    type.BindRanges({&upper, &lower});
}

bool ConfigAlderPage::CheckSpan(const CSignalRangeEdit& upper, const CSignalRangeEdit& lower, const char* orderMessage)
{
    // This calls CMyDlgST::CheckAll directly, skipping any CheckAll in between.
    if (!CMyDlgST::CheckAll())
        return false;
    // Only whole parts count: upper 5.9 with lower 4.1 gives 5 − 4 = 1 and is refused, while 6.0
    // with 4.9 gives 2 and passes.
    const qint64 upperUnits = CrtToLong(upper.valueText);
    const qint64 lowerUnits = CrtToLong(lower.valueText);
    if (upperUnits < lowerUnits)
        return RefusePage(QString::fromUtf8(orderMessage));
    if (upperUnits - lowerUnits < kMinimumSpan)
        return RefusePage(pageInfo.titleChinese + QStringLiteral("的最小量程为") + QString::asprintf("%.3f", double(kMinimumSpan))
                          + (lower.unitCtrl ? lower.unitCtrl->text() : QString()));
    return true;
}
