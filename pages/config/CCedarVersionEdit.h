#pragma once

#include "CObjEditProcess.h"

// A version number the device keeps as a word register holding version × 100 (read with
// command 22), shown as "1.05". It is never written: a download succeeds without sending.
class CCedarVersionEdit : public CObjEditProcess {
public:
    explicit CCedarVersionEdit(int address);

    bool Upload(CCommManager* manager) override;

private:
    int m_address;
};
