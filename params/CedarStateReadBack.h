#pragma once

#include "CObjEditProcess.h"
#include "CedarCodes.h"

#include <cstdint>

// A state a Cedar-protocol transmitter reports as a code in a word register (diagnosis,
// alarm), shown as the text its decoder gives; a failed read leaves the text as it was.
class CedarStateReadBack : public CObjEditProcess {
public:
    using Decoder = QString (*)(uint16_t code);
    struct State {
        int address;
        Decoder decode;
    };

    // The two states a Cedar transmitter reports: its diagnosis, and its alarm in the texts
    // of the workspace that shows it.
    static State Diagnosis();
    static State Alarm(AlarmTable table);

    explicit CedarStateReadBack(State state) : m_address(state.address), m_decode(state.decode) {}

    bool Upload(CCommManager* manager) override;

private:
    int m_address;
    Decoder m_decode;
};
