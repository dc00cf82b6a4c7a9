#pragma once

// The user's choice of fast reply detection (see CCommManager::SetFastReplies), kept in
// the user's settings; off until the user turns it on.
namespace FastReplySetting {
bool Stored();
void Store(bool on);
} // namespace FastReplySetting
