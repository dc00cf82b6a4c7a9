#include "CedarOutputPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"

#include <QComboBox>
#include <QLineEdit>

bool CedarOutputPoint::Calibrate(CCommManager* manager)
{
    valueText.clear();
    ClearScreen();
    if (!manager->WriteCedarByte(0, m_registers.driveCommand, 0))
        return false;
    if (valueEdit)
        valueEdit->setFocus();
    return true;
}

bool CedarOutputPoint::SaveValue(CCommManager* manager)
{
    const float typed = ValueAsFloat();
    const bool voltage = IsVoltageOutput();
    return manager->WriteCedarByte(m_registers.outputTypeAddress, CedarCommand::kWriteByte, voltage ? 1 : 0)
           && manager->WriteCedarFloat(m_registers.valueAddress, CedarCommand::kWriteDword, voltage ? 2 * typed : typed)
           && Commit(manager);
}

bool CedarOutputPoint::IsVoltageOutput() const
{
    return selectorCtrl && selectorCtrl->currentIndex() == kVoltageOutputIndex;
}
