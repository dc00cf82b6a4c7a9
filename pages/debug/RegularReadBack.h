#pragma once

#include "CObjEditProcess.h"
#include "ReadBackText.h"

#include <optional>

// A calibration word of a Regular-protocol device (Maple, Alder, Birch): read with command 2
// at `address` and shown with `scale`.
struct RegularWordRead {
    int address;
    WordScale scale;
};

// A read-back row of one word. A row without a read does not apply to the model and shows
// "禁用" without asking the device.
class RegularReadBack : public CObjEditProcess {
public:
    RegularReadBack() = default;
    explicit RegularReadBack(std::optional<RegularWordRead> read) : m_read(read) {}

    bool Upload(CCommManager* manager) override;
    void SetRead(std::optional<RegularWordRead> read) { m_read = read; }

protected:
    // The read the row makes now.
    virtual std::optional<RegularWordRead> ReadNow() const { return m_read; }

private:
    std::optional<RegularWordRead> m_read;
};

// What a row shows where it does not apply.
QString NotApplicableText();
