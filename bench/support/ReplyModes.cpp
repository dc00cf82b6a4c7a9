/*
 * Removes every --fast-replies from arguments; any present selects fast only, otherwise silence,
 * then fast.
 */
#include "ReplyModes.h"

std::vector<bool> ReplyModes(QStringList& arguments)
{
    if (arguments.removeAll(QStringLiteral("--fast-replies")) > 0)
        return {true};
    return {false, true};
}

const char* ReplyModeName(bool fastReplies)
{
    return fastReplies ? "fast replies" : "by silence";
}
