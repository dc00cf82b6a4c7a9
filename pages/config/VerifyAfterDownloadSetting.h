#pragma once

#include "UserChoice.h"

// The user's choice of verifying every download (the workspace's "Verify after download"
// box), kept in the user's settings; off until the user turns it on.
inline constexpr UserChoice kVerifyAfterDownload("config/verifyAfterDownload");
