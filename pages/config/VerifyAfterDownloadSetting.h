#pragma once

// The user's choice of verifying every download (the workspace's "Verify after download"
// box), kept in the user's settings; off until the user turns it on.
namespace VerifyAfterDownloadSetting {
bool Stored();
void Store(bool on);
} // namespace VerifyAfterDownloadSetting
