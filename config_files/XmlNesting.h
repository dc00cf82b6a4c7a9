#pragma once

#include <QByteArrayView>
#include <climits>

// TinyXML parses nested elements by recursion and slows down quadratically over unclosed
// ones: a damaged file nested ten thousand levels deep overflows the stack. No installation
// file, parameter file or datagram nests more than a handful of levels, so text that nests
// deeper than this is refused before it reaches the parser.
inline constexpr int kMaxXmlNesting = 256;

struct XmlNesting {
    int depth = 0;          // the deepest element level reached (a root element alone is 1)
    qsizetype offset = -1;  // where the start tag that first reached it begins; -1 when no element
};

// How deep TinyXML would nest the elements of text, found by one linear scan that reads
// the text as TinyXML does: start and end tags, quoted attribute values, comments, CDATA
// sections, declarations and unknown nodes ("<!DOCTYPE ...>", "<?pi ...>"). The scan ends
// where the parser would end (a NUL byte, the end of the text, a tag it cannot read) or as
// soon as the depth reaches stopAt. It may count deeper than the parser would get on a
// document the parser gives up on early, never less deep.
XmlNesting DeepestXmlNesting(QByteArrayView text, int stopAt = INT_MAX);

// The line (from 1) of the byte at offset.
int LineAtOffset(QByteArrayView text, qsizetype offset);
