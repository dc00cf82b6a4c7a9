/*
 * Reads and writes the fast-reply choice through a single UserChoice kept under the key
 * "comm/fastReplies".
 */
#include "FastReplySetting.h"

#include "UserChoice.h"

namespace {
constexpr UserChoice kFastReplies("comm/fastReplies");
} // namespace

namespace FastReplySetting {

bool Stored()
{
    return kFastReplies.Stored();
}

void Store(bool on)
{
    kFastReplies.Store(on);
}

} // namespace FastReplySetting
