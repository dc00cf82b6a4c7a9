#pragma once

#include "CSignalTypeCombo.h"

#include <QStringList>

// The signal type, current or voltage, of a Birch splitter's input or of one of its
// outputs: one bit of the family's signal-type word (input: bit 0 of the high byte; output
// n: bit n - 1 of the low byte; a set bit means voltage). A download reads the word and
// writes both bytes back with only its own bit changed, so that the input and every output
// can be downloaded one after another without disturbing each other; a failed read sends
// nothing.
class BirchSignalType : public CSignalTypeCombo {
public:
    static constexpr int kInputBit = 8;

    // The type held in `bit` of the word: n - 1 for output n, kInputBit for the input.
    explicit BirchSignalType(int bit);

    // The combo box's items: the current and the voltage text in the current language.
    static QStringList Items();

protected:
    bool ReadCode(CCommManager* manager, int& code) const override;
    bool WriteCode(CCommManager* manager, int code) const override;

private:
    static bool ReadWord(CCommManager* manager, quint16& word);

    int m_bit;
};
