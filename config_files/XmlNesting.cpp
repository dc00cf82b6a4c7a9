#include "XmlNesting.h"

#include <algorithm>

namespace {

// The parser gives up here: it reads nothing after this point.
constexpr qsizetype kStop = -1;

// TinyXML's classes of bytes: white space as the C locale has it, and every byte from 127
// up taken for a letter (so that code page 936 names are names).
bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

QByteArrayView UpToNul(QByteArrayView text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.first(nul);
}

// Walks the text the way TinyXML's recursive descent does, keeping only the depth.
class NestingScan {
public:
    explicit NestingScan(QByteArrayView text)
        : m_text(UpToNul(text))
    {
    }

    XmlNesting Run(int stopAt) const
    {
        XmlNesting deepest;
        int depth = 0;
        qsizetype pos = 0;
        while (pos != kStop && (pos = m_text.indexOf('<', pos)) != kStop) {
            if (At(pos, "<?xml", true)) {
                pos = SkipDeclaration(pos + 5);
            } else if (At(pos, "<!--")) {
                pos = After(pos + 4, "-->");
            } else if (At(pos, "<![CDATA[")) {
                pos = After(pos + 9, "]]>");
            } else if (At(pos, "</")) {
                depth = std::max(0, depth - 1);
                pos = After(pos + 2, ">");
            } else if (pos + 1 < m_text.size() && IsNameStart(m_text[pos + 1])) {
                // The parser makes the element before it reads the tag, so even one it
                // gives up on, or an empty one, is a level.
                const int level = depth + 1;
                if (level > deepest.depth) {
                    deepest = {level, pos};
                    if (level >= stopAt)
                        break;
                }
                bool empty = false;
                pos = SkipStartTag(pos + 1, empty);
                if (pos != kStop && !empty)
                    depth = level;
            } else {
                pos = After(pos + 1, ">");  // an unknown node: "<!DOCTYPE ...>", "<?pi ...>", "< x>"
            }
        }
        return deepest;
    }

private:
    bool At(qsizetype pos, const char* token, bool ignoreCase = false) const
    {
        for (; *token; ++token, ++pos) {
            if (pos >= m_text.size())
                return false;
            const char c = m_text[pos];
            if (ignoreCase ? LowerAscii(c) != LowerAscii(*token) : c != *token)
                return false;
        }
        return true;
    }

    qsizetype After(qsizetype pos, QByteArrayView token) const
    {
        const qsizetype found = m_text.indexOf(token, pos);
        return found == kStop ? kStop : found + token.size();
    }

    qsizetype SkipWhiteSpace(qsizetype pos) const
    {
        while (pos < m_text.size() && IsWhiteSpace(m_text[pos]))
            ++pos;
        return pos;
    }

    qsizetype SkipName(qsizetype pos) const
    {
        if (pos >= m_text.size() || !IsNameStart(m_text[pos]))
            return kStop;
        while (pos < m_text.size() && IsNameChar(m_text[pos]))
            ++pos;
        return pos;
    }

    // name = "value", name = 'value' or name = value (which ends at a blank, '/' or '>').
    qsizetype SkipAttribute(qsizetype pos) const
    {
        pos = SkipName(pos);
        if (pos == kStop)
            return kStop;
        pos = SkipWhiteSpace(pos);
        if (pos >= m_text.size() || m_text[pos] != '=')
            return kStop;
        pos = SkipWhiteSpace(pos + 1);
        if (pos >= m_text.size())
            return kStop;
        const char quote = m_text[pos];
        if (quote == '"' || quote == '\'')
            return After(pos + 1, QByteArrayView(&quote, 1));
        for (; pos < m_text.size(); ++pos) {
            const char c = m_text[pos];
            if (IsWhiteSpace(c) || c == '/' || c == '>')
                break;
            if (c == '"' || c == '\'')
                return kStop;
        }
        return pos;
    }

    // From the element name to just after "/>" (empty) or ">".
    qsizetype SkipStartTag(qsizetype pos, bool& empty) const
    {
        pos = SkipName(pos);
        while (pos != kStop) {
            pos = SkipWhiteSpace(pos);
            if (pos >= m_text.size())
                return kStop;
            if (m_text[pos] == '/') {
                empty = true;
                return At(pos, "/>") ? pos + 2 : kStop;
            }
            if (m_text[pos] == '>')
                return pos + 1;
            pos = SkipAttribute(pos);
        }
        return kStop;
    }

    // "<?xml" reads its version, encoding and standalone attributes and steps over anything
    // else up to the first '>' outside their values.
    qsizetype SkipDeclaration(qsizetype pos) const
    {
        while (pos != kStop && pos < m_text.size()) {
            if (m_text[pos] == '>')
                return pos + 1;
            pos = SkipWhiteSpace(pos);
            if (At(pos, "version", true) || At(pos, "encoding", true) || At(pos, "standalone", true)) {
                pos = SkipAttribute(pos);
            } else {
                while (pos < m_text.size() && m_text[pos] != '>' && !IsWhiteSpace(m_text[pos]))
                    ++pos;
            }
        }
        return kStop;
    }

    QByteArrayView m_text;  // up to the first NUL, where the parser's text ends
};

} // namespace

XmlNesting DeepestXmlNesting(QByteArrayView text, int stopAt)
{
    return NestingScan(text).Run(stopAt);
}

int LineAtOffset(QByteArrayView text, qsizetype offset)
{
    const QByteArrayView before = text.first(std::clamp<qsizetype>(offset, 0, text.size()));
    return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
}
