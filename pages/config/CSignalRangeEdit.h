#pragma once

#include "CObjEditProcess.h"

// The two kinds of analogue signal of the isolators and splitters.
enum class SignalUnit { Milliamp, Volt };

class CSignalTypeCombo;

// One end of an input or output range of a Regular-protocol device that keeps a word per
// signal unit (a current word and a voltage word), shown in an edit box with "%.3f". The
// unit label beside the edit box ("mA", any other text meaning volts) decides which word
// a transfer reaches, its scaling and the bounds of the check; the signal's type sets the
// label (CSignalTypeCombo::BindRanges).
class CSignalRangeEdit : public CObjEditProcess {
public:
    // How the device keeps the value in one unit, and what the check accepts in it.
    struct UnitRange {
        int address;          // the word
        double factor;        // device units per mA or V
        bool isSigned;        // 16-bit two's complement, else 0 to 65535
        float min;            // inclusive bounds, compared in single precision
        float max;
        const char* english;  // the refusal outside min..max
        const char* chinese;
    };

    CSignalRangeEdit(const UnitRange& milliamp, const UnitRange& volt, const char* refusalCaption);

    SignalUnit Unit() const;
    void SetUnit(SignalUnit unit);
    static QString UnitText(SignalUnit unit);

    // The type this end belongs to (none: the label alone decides).
    void FollowType(const CSignalTypeCombo* type);

    // Reads the type the device reports first and puts the label into its unit, so that the
    // value is taken, and later checked and sent, in the unit it is kept in. A type the
    // program does not know leaves value and label as they were.
    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;
    // Presence, then the bounds of the labelled unit.
    bool CheckValue() override;

private:
    const UnitRange& Range() const;
    // The value as the word of the labelled unit.
    int DeviceWord() const;

    const CSignalTypeCombo* m_type = nullptr;
    UnitRange m_milliamp;
    UnitRange m_volt;
    QString m_refusalCaption;
};
