#pragma once

#include "CObjComboProcess.h"
#include "CodeText.h"

#include <span>

// What a code combo makes of a code or a text outside its table.
struct CodeFallback {
    // The text of a code outside the table, where the device gives every such code that
    // meaning (a switch that is on unless it holds the "off" code), or the family's own
    // text for a code it has no text for ("未知"): a text the list lacks shows as
    // "Unknown" like a null one. Null: such a code reads as "Unknown". The check refuses
    // "Unknown", so that the device's code is not replaced behind the user's back.
    const char* english = nullptr;
    const char* chinese = nullptr;  // null: the English text in both languages
    // The code a text outside the table is written as.
    int code = 0;
    // The text of a code outside the table where the family names it otherwise than
    // "Unknown" (null: "Unknown"). The combo box shows "Unknown" all the same, which the
    // check refuses.
    const char* unknown = nullptr;
    // A text outside the table is never written: the download refuses it as the check
    // does, instead of writing `code`, so that only a value the user chose reaches the
    // device (a step of a flow downloads its text without the check).
    bool listedOnly = false;
};

// A parameter the device keeps as a code in a register, shown in a drop-down list as the
// texts of a table in the current language; a text in either language is written as its
// code. How the code is read and written is the protocol's (Cedar byte registers, Modbus
// registers, ...).
class CCodeCombo : public CObjComboProcess {
public:
    CCodeCombo(std::span<const CodeText> table, const CodeFallback& fallback);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

    QString TextOf(int code) const;
    int CodeOf(const QString& text) const;

protected:
    virtual bool ReadCode(CCommManager* manager, int& code) const = 0;
    virtual bool WriteCode(CCommManager* manager, int code) const = 0;

private:
    std::span<const CodeText> m_table;
    CodeFallback m_fallback;
};
