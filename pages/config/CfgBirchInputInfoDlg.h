#pragma once

#include "BirchSignalType.h"
#include "BirchSignalTypes.h"
#include "CBirchSignalPage.h"
#include "CSignalRangeEdit.h"

// Input of a Birch splitter: its signal type and range. Both ends are words of thousandths,
// unsigned in either unit.
class CfgBirchInputInfoDlg : public CBirchSignalPage {
    Q_OBJECT
public:
    class CObjInputType : public BirchSignalType {
    public:
        CObjInputType() : BirchSignalType(BirchSignalTypes::kInputBit) {}
    };

    class CObjInputUpper : public CSignalRangeEdit {
    public:
        CObjInputUpper();
    };

    class CObjInputLower : public CSignalRangeEdit {
    public:
        CObjInputLower();
    };

    explicit CfgBirchInputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

private:
    CObjInputType m_inputType;
    CObjInputUpper m_inputUpper;
    CObjInputLower m_inputLower;
};
