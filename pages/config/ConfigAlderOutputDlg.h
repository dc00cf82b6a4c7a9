#pragma once

#include "CAlderRangeEdit.h"
#include "CAlderTypeCombo.h"
#include "ConfigAlderPage.h"

// Output of an Alder isolator: the signal type the model offers (current, voltage,
// negative voltage, or a choice of current and voltage) and the output range.
class ConfigAlderOutputDlg : public ConfigAlderPage {
    Q_OBJECT
public:
    // Shown in the language of the user interface, listed in Chinese; a code the program
    // does not know reads "UnKnown".
    class CObjOutputType : public CAlderTypeCombo {
    public:
        CObjOutputType();
    };

    // Any value its word can hold: 0 to 65.535 mA, −13.107 to 13.106 V.
    class CObjOutHigh : public CAlderRangeEdit {
    public:
        CObjOutHigh();
    };
    class CObjOutLow : public CAlderRangeEdit {
    public:
        CObjOutLow();
    };

    explicit ConfigAlderOutputDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The base check, then the range's order and span.
    bool CheckAll() override;

private:
    CObjOutputType m_outputType;
    CObjOutHigh m_outHigh;
    CObjOutLow m_outLow;
};
