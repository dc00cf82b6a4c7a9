#include "CedarOutputPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"

#include <QComboBox>

bool CedarOutputPoint::SaveValue(CCommManager* manager)
{
    const float typed = ValueAsFloat();
    const bool voltage = IsVoltageOutput();
    return manager->WriteCedarByte(m_outputTypeAddress, CedarCommand::kWriteByte, voltage ? 1 : 0)
           && SaveFloat(manager, voltage ? 2 * typed : typed);
}

bool CedarOutputPoint::IsVoltageOutput() const
{
    return selectorCtrl && selectorCtrl->currentIndex() == kVoltageOutputIndex;
}
