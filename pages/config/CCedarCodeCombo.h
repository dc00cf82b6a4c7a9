#pragma once

#include "CObjComboProcess.h"

#include <span>

// One code of a byte register and the text the page shows for it.
struct CedarCodeText {
    int code;
    const char* text;  // UTF-8
};

// The text of code in table, otherText for a code outside it.
QString CedarCodeToText(std::span<const CedarCodeText> table, int code, const QString& otherText);

// A parameter the device keeps as a byte register of codes (read with command 12,
// written with command 11), shown as the texts of a table. A code outside the table reads
// as otherText where the device gives every such code that meaning (a switch that is on
// unless it holds the "off" code); without an otherText it reads as "Unknown", which the
// check refuses, so the device's code is not replaced behind the user's back. A text
// outside the table is written as otherCode.
class CCedarCodeCombo : public CObjComboProcess {
public:
    CCedarCodeCombo(int address, std::span<const CedarCodeText> table, const char* otherText, int otherCode);
    // A code outside the table reads as "Unknown".
    CCedarCodeCombo(int address, std::span<const CedarCodeText> table, int otherCode);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

    QString TextOf(int code) const;
    int CodeOf(const QString& text) const;

protected:
    bool ReadCode(CCommManager* manager, quint8& code) const;

private:
    int m_address;
    std::span<const CedarCodeText> m_table;
    const char* m_otherText;
    int m_otherCode;
};
