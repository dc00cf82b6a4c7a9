#pragma once

#include "CObjEditProcess.h"

#include <QtGlobal>

// A device number: 32 bits that the device keeps as they are, shown and typed as an
// unsigned number (0 to 4294967295), so that every number a device can hold is shown as
// digits the user can retype and goes back unchanged. Each family's Upload and Download
// say where the bits live.
class CDeviceNumberEdit : public CObjEditProcess {
public:
    // Presence, then 0 to 4294967295: a number beyond 32 bits would be cut to another
    // device's number.
    bool CheckValue() override;

    static QString TextOf(quint32 number);

protected:
    // The number the value text stands for; a fraction is dropped, a text outside the
    // range (which the check refuses) is held to it.
    quint32 Number() const;
};
