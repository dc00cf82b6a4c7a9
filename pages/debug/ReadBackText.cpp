/*
 * Turns device words into read-back text and joins Maple's split values.
 */
#include "ReadBackText.h"

int SignedWord(quint16 word)
{
    return static_cast<qint16>(word);
}

QString WordText(quint16 word, const WordScale& scale)
{
    const int value = scale.isSigned ? SignedWord(word) : word;
    if (scale.divisor == 0)
        return QString::asprintf(scale.format, value);
    return QString::asprintf(scale.format, static_cast<double>(value) / scale.divisor);
}

qint64 JoinSplitValue(quint8 highPart, quint16 low)
{
    // For example, high part 3 and low 3392 give 3 × 65536 + 3392 = 200000.
    return static_cast<qint64>(highPart) * 65536 + low;
}
