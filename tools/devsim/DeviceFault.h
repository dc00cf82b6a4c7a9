#pragma once

#include "DevicePersonality.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// Misbehaviours the simulated device shows on demand.
enum class Fault {
    None,
    NoReply,        // the request is swallowed
    LateReply,      // the reply comes parameter ms later than it would
    BadChecksum,    // the reply's CRC is wrong (everything else intact)
    BadComplement,  // a Cedar reply's complement does not match
    WrongEcho,      // the reply carries another command
    LeadingNoise,   // parameter noise bytes precede the reply
    ByteGaps,       // parameter ms of silence between the reply's bytes
    HangUp,         // the device closes the line instead of answering
    Chatter,        // instead of answering, noise bytes parameter ms apart without end,
                    // until the next request comes or the fault is changed
    DropWrite,      // a write to the register at parameter is acknowledged but not kept
    RefuseWrite,    // a write to the register at parameter is not answered
};

struct FaultSettings {
    Fault fault = Fault::None;
    int parameter = 0;
    // Replies still to be spoiled; 0 spoils every reply until the fault is changed.
    int times = 0;
};

// The fault table: name used by the control channel and the command line, the meaning of
// its parameter (empty when it has none), its default and largest value, and the frame
// damage it asks of the protocol, if any.
struct FaultInfo {
    Fault fault;
    const char16_t* name;
    const char16_t* parameterName;
    int defaultParameter;
    int maxParameter;
    std::optional<FrameDamage> damage;
};

std::span<const FaultInfo> AllFaults();
const FaultInfo& InfoOf(Fault fault);
const FaultInfo* FindFault(QStringView name);
// "none, no-reply, late, ..." for help texts and errors.
QString FaultNames();
