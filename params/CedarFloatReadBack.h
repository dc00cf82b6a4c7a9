#pragma once

#include "CObjEditProcess.h"

// A measured value read back from a Cedar-protocol device: a float register shown with
// three decimals.
class CedarFloatReadBack : public CObjEditProcess {
public:
    explicit CedarFloatReadBack(int address) : m_address(address) {}

    bool Upload(CCommManager* manager) override;

protected:
    bool UploadFrom(CCommManager* manager, int address);

private:
    int m_address;
};
