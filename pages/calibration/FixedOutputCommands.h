#pragma once

#include <QStringList>

#include <optional>

class CCommManager;
class QWidget;

// The family's side of the fixed-output panel: which command at which address makes the
// device drive its output to a fixed current, what that command carries for the current
// typed in mA, and which command makes the device leave the fixed output again (with 0).
// The slider and the boxes are the panel's and the same on every page.
struct FixedOutputCommands {
    enum class Protocol {
        Cedar,    // drive: the value as a float; leave: a byte write
        Regular,  // both: a word write
    };
    // The value the drive command carries for `milliamperes` on `channel` (-1 where the panel
    // offers no channel choice). None: nothing is sent; a refusal has been explained in a
    // message box owned by `owner`, a failed transaction by the manager.
    using Scaling = std::optional<double> (*)(CCommManager& manager, double milliamperes, int channel, QWidget* owner);

    Protocol protocol;
    int address;
    int driveCommand;
    int exitCommand;
    Scaling scaling;
    QStringList channels;  // items of the panel's channel choice; none: no choice

    bool Drive(CCommManager& manager, double milliamperes, int channel, QWidget* owner) const;
    bool Exit(CCommManager& manager) const;

    // Cedar and Larch: the current in mA as a float with 57, left with 0 (address 0).
    static FixedOutputCommands Cedar();
    // Maple: a converter code, worked out from the output calibration stored in the device,
    // with 12 at 511; left with 13. The channel choice exists on models with two outputs.
    static FixedOutputCommands Maple();
    // Birch: the current in µA with 14 at 352, refused outside 0 to 22 mA; left with 13 there.
    static FixedOutputCommands Birch();
};
