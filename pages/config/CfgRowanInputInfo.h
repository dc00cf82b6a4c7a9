#pragma once

#include "CCedarFloatEdit.h"
#include "CCedarPage.h"

// Inputs and outputs of a Rowan three-channel isolator: the upper and lower limits of its
// three current inputs and three current outputs, in mA. The limits are not checked
// against each other: the device takes a lower limit above the upper one.
class CfgRowanInputInfo : public CCedarPage {
    Q_OBJECT
public:
    explicit CfgRowanInputInfo(CCommManager* manager, QWidget* parent = nullptr);

protected:
    // A limit in mA, a float register; valid from 0 to 23 mA.
    class CCurrentLimit : public CCedarFloatEdit {
    public:
        explicit CCurrentLimit(int address);
        bool CheckValue() override;
    };

    class CObjInputUpperCH1 : public CCurrentLimit {
    public:
        CObjInputUpperCH1() : CCurrentLimit(76) {}
    };

    class CObjInputLowerCH1 : public CCurrentLimit {
    public:
        CObjInputLowerCH1() : CCurrentLimit(80) {}
    };

    class CObjOutputUpperCH1 : public CCurrentLimit {
    public:
        CObjOutputUpperCH1() : CCurrentLimit(20) {}
    };

    class CObjOutputLowerCH1 : public CCurrentLimit {
    public:
        CObjOutputLowerCH1() : CCurrentLimit(24) {}
    };

    class CObjInputUpperCH2 : public CCurrentLimit {
    public:
        CObjInputUpperCH2() : CCurrentLimit(124) {}
    };

    class CObjInputLowerCH2 : public CCurrentLimit {
    public:
        CObjInputLowerCH2() : CCurrentLimit(128) {}
    };

    class CObjOutputUpperCH2 : public CCurrentLimit {
    public:
        CObjOutputUpperCH2() : CCurrentLimit(64) {}
    };

    class CObjOutputLowerCH2 : public CCurrentLimit {
    public:
        CObjOutputLowerCH2() : CCurrentLimit(68) {}
    };

    class CObjInputUpperCH3 : public CCurrentLimit {
    public:
        CObjInputUpperCH3() : CCurrentLimit(132) {}
    };

    class CObjInputLowerCH3 : public CCurrentLimit {
    public:
        CObjInputLowerCH3() : CCurrentLimit(136) {}
    };

    class CObjOutputUpperCH3 : public CCurrentLimit {
    public:
        CObjOutputUpperCH3() : CCurrentLimit(84) {}
    };

    class CObjOutputLowerCH3 : public CCurrentLimit {
    public:
        CObjOutputLowerCH3() : CCurrentLimit(88) {}
    };

private:
    CObjInputUpperCH1 m_inputUpperCH1;
    CObjInputLowerCH1 m_inputLowerCH1;
    CObjOutputUpperCH1 m_outputUpperCH1;
    CObjOutputLowerCH1 m_outputLowerCH1;
    CObjInputUpperCH2 m_inputUpperCH2;
    CObjInputLowerCH2 m_inputLowerCH2;
    CObjOutputUpperCH2 m_outputUpperCH2;
    CObjOutputLowerCH2 m_outputLowerCH2;
    CObjInputUpperCH3 m_inputUpperCH3;
    CObjInputLowerCH3 m_inputLowerCH3;
    CObjOutputUpperCH3 m_outputUpperCH3;
    CObjOutputLowerCH3 m_outputLowerCH3;
};
