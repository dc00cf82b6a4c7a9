#include "TextEscapes.h"

namespace {

struct TextEscape {
    const char16_t* escape;
    const char16_t* replacement;
};

// Applied in this order; "@and@" becomes "&&" because a static text shows "&&" as one "&".
constexpr TextEscape kTextEscapes[] = {
    {u"@To@", u"\uFF5E"},
    {u"@degree@", u"\u2103"},
    {u"@Fdegree@", u"\u2109"},
    {u"@ohm@", u"\u03A9"},
    {u"@:@", u": "},
    {u"@u@", u"\u00FC"},
    {u"@beta@", u"\u03B2"},
    {u"@and@", u"&&"},
};

} // namespace

QString ExpandTextEscapes(QString text)
{
    if (!text.contains(u'@'))
        return text;
    for (const TextEscape& e : kTextEscapes)
        text.replace(QString::fromUtf16(e.escape), QString::fromUtf16(e.replacement));
    return text;
}
