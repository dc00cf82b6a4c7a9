#pragma once

#include "CObjEditProcess.h"

// A parameter the device keeps as a byte register (read with command 12, written with
// command 11), shown as a decimal number; the text is written as an integer, of which the
// device keeps the low byte.
class CCedarByteEdit : public CObjEditProcess {
public:
    explicit CCedarByteEdit(int address);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

private:
    int m_address;
};
