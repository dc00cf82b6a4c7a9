#pragma once

#include <QString>

#include <optional>

// The Maple devices' code of a channel layout, as the model catalogue names the layout
// (numOfCH): "1In1Out" 11, "1In2Out" 12, "2In2Out" 22; none for any other layout. The
// device feature and the closing parameter of the output page both write or compare it.
std::optional<int> MapleChannelCode(const QString& numOfCH);
