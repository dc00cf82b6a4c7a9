#include "ProgramBindingVocabulary.h"

#include "CalibrationPageTable.h"
#include "ConfigPageBindings.h"
#include "DebugPageTable.h"
#include "ModelSelectDlg.h"
#include "ProtocolTable.h"

namespace {

using V = ModelVersionRecord;

QStringList ConfigPageNames(BindingVocabulary::Field position)
{
    QStringList names;
    for (const ConfigPageBinding& binding : ConfigPageBindings()) {
        if (binding.modelString == position && binding.create)
            names.append(QString::fromLatin1(binding.bindingName));
    }
    return names;
}

QStringList CalibrationPageNames()
{
    QStringList names;
    for (const CalibrationPageBinding& binding : CalibrationPageBindings()) {
        if (binding.create)
            names.append(QString::fromLatin1(binding.name));
    }
    return names;
}

// The read-back names that build a page (not those that announce the function is
// unavailable), and the calculator names.
QStringList ReadBackPageNames()
{
    QStringList names;
    for (const ReadBackPageBinding& binding : ReadBackPageBindings()) {
        if (binding.create)
            names.append(QString::fromLatin1(binding.name));
    }
    return names;
}

QStringList CalculatorNames()
{
    QStringList names;
    for (const CalculatorBinding& binding : CalculatorBindings())
        names.append(QString::fromLatin1(binding.name));
    return names;
}

} // namespace

// The monitor workspace has no pages yet, so typeDlgMonitorOutput selects nothing by any
// name.
BindingVocabulary ProgramBindingVocabulary()
{
    BindingVocabulary vocabulary;
    for (const BindingVocabulary::Field position : {&V::typeDlgDevInfo, &V::typeDlgInput, &V::typeDlgOutput})
        vocabulary.selecting.append({position, ConfigPageNames(position)});
    vocabulary.selecting.append({&V::typeDlgSetCalibrate, CalibrationPageNames()});
    vocabulary.selecting.append({&V::typeDlgDebugGetPara, ReadBackPageNames()});
    vocabulary.selecting.append({&V::typeDlgDebugCalculator, CalculatorNames()});
    vocabulary.selecting.append({&V::typeFeature, ModelSelectDlg::FeatureNames()});
    vocabulary.protocols = DeviceProtocolNames();
    return vocabulary;
}
