/*
 * Gathers into one vocabulary the names that this program's tables resolve for each model-version
 * binding field, plus the device protocol names. Page tables contribute only rows that can create
 * a page.
 */
#include "ProgramBindingVocabulary.h"

#include "CalibrationPageTable.h"
#include "ConfigPageBindings.h"
#include "DebugPageTable.h"
#include "ModelSelectDlg.h"
#include "MonitorPageTable.h"
#include "ProtocolTable.h"

namespace {

using V = ModelVersionRecord;

QStringList ConfigPageNames(BindingVocabulary::Field position)
{
    QStringList names;
    for (const ConfigPageBinding& binding : ConfigPageBindings()) {
        // A configuration row names the field it serves in modelString, so each of the three
        // fields gets only its own rows.
        if (binding.modelString == position && binding.create)
            names.append(QString::fromLatin1(binding.bindingName));
    }
    return names;
}

// The names of a workspace's binding table that build a page: a row without a factory
// (a page not built yet, a family told its function is unavailable) selects none.
template <class Binding>
QStringList PageNames(std::span<const Binding> bindings)
{
    QStringList names;
    for (const Binding& binding : bindings) {
        if (binding.create)
            names.append(QString::fromLatin1(binding.name));
    }
    return names;
}

QStringList CalculatorNames()
{
    QStringList names;
    // Unlike the page tables, no calculator row is filtered out.
    for (const CalculatorBinding& binding : CalculatorBindings())
        names.append(QString::fromLatin1(binding.name));
    return names;
}

} // namespace

BindingVocabulary ProgramBindingVocabulary()
{
    BindingVocabulary vocabulary;
    for (const BindingVocabulary::Field position : {&V::typeDlgDevInfo, &V::typeDlgInput, &V::typeDlgOutput})
        vocabulary.selecting.append({position, ConfigPageNames(position)});
    vocabulary.selecting.append({&V::typeDlgSetCalibrate, PageNames(CalibrationPageBindings())});
    vocabulary.selecting.append({&V::typeDlgDebugGetPara, PageNames(ReadBackPageBindings())});
    vocabulary.selecting.append({&V::typeDlgDebugCalculator, CalculatorNames()});
    vocabulary.selecting.append({&V::typeDlgMonitorOutput, PageNames(MonitorPageBindings())});
    // typeFeature is checked against the names of the model selection page's features.
    vocabulary.selecting.append({&V::typeFeature, ModelSelectDlg::FeatureNames()});
    // Protocol names are kept apart from the selecting fields.
    vocabulary.protocols = DeviceProtocolNames();
    return vocabulary;
}
