#pragma once

#include "CObjEditProcess.h"

#include <cstdint>

// A state a Cedar-protocol transmitter reports as a code in a word register (diagnosis,
// alarm), shown as the text its decoder gives; a failed read leaves the text as it was.
class CedarStateReadBack : public CObjEditProcess {
public:
    using Decoder = QString (*)(uint16_t code);

    CedarStateReadBack(int address, Decoder decode) : m_address(address), m_decode(decode) {}

    bool Upload(CCommManager* manager) override;

private:
    int m_address;
    Decoder m_decode;
};
