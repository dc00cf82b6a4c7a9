#pragma once

#include "CObjEditProcess.h"

// A converter code read back from a Cedar-protocol device: a 32-bit code and a sign byte
// (1: negative) kept apart from it.
class CedarCodeReadBack : public CObjEditProcess {
public:
    CedarCodeReadBack(int codeAddress, int signAddress) : m_codeAddress(codeAddress), m_signAddress(signAddress) {}

    bool Upload(CCommManager* manager) override;

    // The code as a signed number, with a "-" in front when the sign byte is 1.
    static QString CodeText(quint32 code, quint8 sign);

private:
    int m_codeAddress;
    int m_signAddress;
};
