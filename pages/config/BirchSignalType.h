#pragma once

#include "CSignalTypeCombo.h"

#include <QStringList>

// The signal type, current or voltage, of a Birch splitter's input or of one of its
// outputs: one bit of the family's signal-type word (BirchSignalTypes). A download reads
// the word and writes both bytes back with only its own bit changed, so that the input and
// every output can be downloaded one after another without disturbing each other; a failed
// read sends nothing.
class BirchSignalType : public CSignalTypeCombo {
public:
    // The type held in `bit` of the word (BirchSignalTypes::kInputBit, OutputBit).
    explicit BirchSignalType(int bit);

    // The combo box's items: the current and the voltage text in the current language.
    static QStringList Items();

protected:
    bool ReadCode(CCommManager* manager, int& code) const override;
    bool WriteCode(CCommManager* manager, int code) const override;

private:
    int m_bit;
};
