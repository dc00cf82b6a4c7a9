#include "ProgramBindingVocabulary.h"

#include "CalibrationPageTable.h"
#include "ConfigPageBindings.h"
#include "ModelSelectDlg.h"
#include "MonitorPageTable.h"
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

QStringList MonitorPageNames()
{
    QStringList names;
    for (const MonitorPageBinding& binding : MonitorPageBindings())
        names.append(QString::fromLatin1(binding.name));
    return names;
}

} // namespace

// The debug workspace has no pages yet, so typeDlgDebugGetPara and typeDlgDebugCalculator
// select nothing by any name.
BindingVocabulary ProgramBindingVocabulary()
{
    BindingVocabulary vocabulary;
    for (const BindingVocabulary::Field position : {&V::typeDlgDevInfo, &V::typeDlgInput, &V::typeDlgOutput})
        vocabulary.selecting.append({position, ConfigPageNames(position)});
    vocabulary.selecting.append({&V::typeDlgSetCalibrate, CalibrationPageNames()});
    vocabulary.selecting.append({&V::typeDlgMonitorOutput, MonitorPageNames()});
    vocabulary.selecting.append({&V::typeFeature, ModelSelectDlg::FeatureNames()});
    vocabulary.protocols = DeviceProtocolNames();
    return vocabulary;
}
