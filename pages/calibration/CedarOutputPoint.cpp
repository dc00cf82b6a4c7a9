/*
 * Saves an output point together with its output type, and ties the page's one output-type combo
 * to the 4 mA and 20 mA points' buttons. Both points hold the same combo pointer, so they always
 * save the same type.
 */
#include "CedarOutputPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>

bool CedarOutputPoint::SaveValue(CCommManager* manager)
{
    const float typed = ValueAsFloat();
    const bool voltage = IsVoltageOutput();
    // On the voltage type, a typed 5 goes out as 10.
    return manager->WriteCedarByte(m_outputTypeAddress, CedarCommand::kWriteByte, voltage ? 1 : 0)
           && SaveFloat(manager, voltage ? 2 * typed : typed);
}

bool CedarOutputPoint::IsVoltageOutput() const
{
    // A point with no combo counts as a current output.
    return selectorCtrl && selectorCtrl->currentIndex() == kVoltageOutputIndex;
}

QComboBox* CedarOutputPoint::AddOutputTypeCombo(QGridLayout* grid, CedarOutputPoint& at4mA, CedarOutputPoint& at20mA)
{
    auto* combo = new QComboBox(grid->parentWidget());
    combo->addItems({QStringLiteral("0/4-20mA"), QStringLiteral("0/2-10V")});
    combo->setCurrentIndex(0);
    grid->addWidget(combo, 0, 0);
    at4mA.selectorCtrl = combo;
    at20mA.selectorCtrl = combo;
    // The lambda holds references to both points, so they must outlive the combo. Buttons that do
    // not exist yet are skipped.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [&at4mA, &at20mA](int index) {
        if (index < 0 || !at4mA.actionButton || !at20mA.actionButton)
            return;
        const bool voltage = index == kVoltageOutputIndex;
        at4mA.actionButton->setText(voltage ? QStringLiteral("2V") : QStringLiteral("4mA"));
        at20mA.actionButton->setText(voltage ? QStringLiteral("10V") : QStringLiteral("20mA"));
    });
    return combo;
}
