#pragma once

#include "CObjEditProcess.h"

#include <QtGlobal>

// A device number: 32 bits that the device keeps as they are, shown and typed as an
// unsigned number (0 to 4294967295), so that every number a device can hold is shown as
// digits the user can retype and goes back unchanged. The families differ only in where
// the bits live: two words of a Regular-protocol device (Maple, Alder, Birch), low word
// first, or one 32-bit register of a Cedar-protocol device (Cedar, Larch, Rowan).
class CDeviceNumberEdit : public CObjEditProcess {
public:
    struct Place {
        enum class Protocol { Regular, Cedar };
        Protocol protocol;
        int address;  // Regular: the low word, the high word two addresses on; Cedar: the register
    };
    static constexpr Place RegularWords(int lowWordAddress) { return {Place::Protocol::Regular, lowWordAddress}; }
    static constexpr Place CedarRegister(int address) { return {Place::Protocol::Cedar, address}; }

    explicit CDeviceNumberEdit(Place place);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;
    // Presence, then 0 to 4294967295: a number beyond 32 bits would be cut to another
    // device's number.
    bool CheckValue() override;

    static QString TextOf(quint32 number);
    // The number as the device holds it once read or written: the value text as a download
    // sends it.
    QString DeviceText() const { return TextOf(Number()); }

private:
    // The number the value text stands for; a fraction is dropped, a text outside the
    // range (which the check refuses) is held to it.
    quint32 Number() const;

    Place m_place;
};
