#pragma once

#include <QString>

#include <optional>

class CCommManager;
class QWidget;

// The Maple devices' closing command and channel layout, as the device feature, the
// output page's closing parameter and the calibration steps use them.

// The Maple devices' code of a channel layout, as the model catalogue names the layout
// (numOfCH): "1In1Out" 11, "1In2Out" 12, "2In2Out" 22; none for any other layout.
std::optional<int> MapleChannelCode(const QString& numOfCH);

// Command 13 with value 0 at 0x01FF: the device takes over what was written to it (and a
// read or a calibration step ends).
bool SendMapleClosingCommand(CCommManager& manager);

// Only the Aducm361 devices keep their channel layout in a register; for the others, and
// for a layout without a code, both do nothing and succeed.
// Writes the current model's layout code into the device.
bool WriteMapleChannelLayout(CCommManager& manager);
// Reads the device's layout code; one that is not the model's is worth "CH Type Error!"
// ("Error", over owner) but no failure: the technician may still read and set the device.
bool CompareMapleChannelLayout(CCommManager& manager, QWidget* owner);
