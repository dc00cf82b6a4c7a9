#pragma once

#include <QString>
#include <string>
#include <tinyxml.h>

// The common ground of every XML file the program reads or writes: TinyXML documents
// whose bytes are code page 936 (declared "GB2312"), converted to and from QString.

// Loads and parses a file as legacy (single-byte) encoding, so code page 936 bytes pass
// through unchanged. False when the file cannot be opened, nests its elements deeper than
// kMaxXmlNesting (refused before the parser sees it) or is not well-formed; the reason is
// logged and kept for LastXmlProblem. Every XML file the program reads comes through here.
bool LoadXmlFile(const QString& path, TiXmlDocument& document);

// Parses text held in memory (a datagram) the same way and with the same guard; the
// reason of a failure is kept for LastXmlProblem, not logged.
bool ParseXmlText(const QByteArray& ansiText, TiXmlDocument& document);

// "line L, column C: description" of a document that failed to load or parse (only
// the description when TinyXML knows no position).
QString XmlErrorText(const TiXmlDocument& document);

// Logs why a well-formed file is refused (naming the line of the offending node) and
// returns false, for the readers' "return false" paths.
bool RejectXml(const QString& path, const TiXmlNode& node, const char* reason);

// Why the last file or text this thread failed to load or parse, or a reader refused, did
// not read, e.g. "line 3, column 1: Error reading end tag."; empty after a successful
// LoadXmlFile or ParseXmlText.
QString LastXmlProblem();

// Text of an element (its first child when that is text), decoded; empty when the
// element has no text.
QString XmlText(const TiXmlElement& element);
// Value of an attribute of the element, decoded; empty when the element lacks it.
QString XmlAttribute(const TiXmlElement& element, const char* name);
QString XmlValue(const char* ansiBytes);  // null reads as empty
// Numbers as the C run-time converts them; no text reads as 0.
int XmlInt(const char* ansiBytes);
double XmlDouble(const char* ansiBytes);

std::string ToXmlBytes(const QString& text);

// A document that starts with the declaration version "1.0", encoding "GB2312".
void AddXmlDeclaration(TiXmlDocument& document);
// Appends <name>text</name> to parent and returns the new element.
TiXmlElement* AddTextElement(TiXmlNode& parent, const char* name, const QString& text);

// Saves in TinyXML's own layout without ever leaving a half-written target: the document
// is written to a temporary file next to the target, flushed to disk and renamed over the
// target. On any failure the old file stays as it was and false is returned.
// A target that exists but is read-only is refused, as overwriting it in place would be.
bool SaveXmlFileAtomically(const TiXmlDocument& document, const QString& path);
// The temporary file a save of path writes before renaming it over path.
QString TemporarySavePath(const QString& path);
