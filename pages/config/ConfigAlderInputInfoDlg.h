#pragma once

#include "CAlderRangeEdit.h"
#include "CAlderTypeCombo.h"
#include "ConfigAlderPage.h"

// Input of an Alder isolator: the signal type the model offers (a bipolar voltage, or a
// choice of voltage and current) and the input range.
class ConfigAlderInputInfoDlg : public ConfigAlderPage {
    Q_OBJECT
public:
    // A type code the program does not know leaves the value as it was.
    class CObjInputType : public CAlderTypeCombo {
    public:
        CObjInputType();
        bool Upload(CCommManager* manager) override;
    };

    // Current words 0..20 mA, voltage words −10..10 V.
    class CObjInputUpper : public CAlderRangeEdit {
    public:
        CObjInputUpper();
    };
    class CObjInputLower : public CAlderRangeEdit {
    public:
        CObjInputLower();
    };

    explicit ConfigAlderInputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The base check, then the range's order and span.
    bool CheckAll() override;

private:
    CObjInputType m_inputType;
    CObjInputUpper m_inputUpper;
    CObjInputLower m_inputLower;
};
