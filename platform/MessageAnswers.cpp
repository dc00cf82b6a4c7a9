/*
 * Parses comma-separated answer words by matching each against ToString of the four answers, so
 * renaming those strings changes what runs accept. kAnswers also fixes the order
 * MessageAnswerNames lists them in.
 */
#include "MessageAnswers.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr MsgAnswer kAnswers[] = {MsgAnswer::Ok, MsgAnswer::Cancel, MsgAnswer::Yes, MsgAnswer::No};
}

MessageAnswerWords ParseMessageAnswers(const QString& text)
{
    MessageAnswerWords parsed;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString word = item.trimmed();
        if (word.isEmpty())
            continue;
        const auto named = std::find_if(std::begin(kAnswers), std::end(kAnswers), [&word](MsgAnswer answer) {
            return word.compare(ToString(answer), Qt::CaseInsensitive) == 0;
        });
        // Parsing stops at the first unknown word: "Yes, maybe, No" keeps only Yes and names
        // maybe.
        if (named == std::end(kAnswers)) {
            parsed.unknownWord = word;
            return parsed;
        }
        parsed.answers.append(*named);
    }
    return parsed;
}

QStringList MessageAnswerNames()
{
    QStringList names;
    for (MsgAnswer answer : kAnswers)
        names << ToString(answer);
    return names;
}
