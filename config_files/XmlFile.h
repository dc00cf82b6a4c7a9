#pragma once

#include <QString>
#include <string>
#include <tinyxml.h>

// The common ground of every XML file the program reads or writes: TinyXML documents
// whose bytes are code page 936 (declared "GB2312"), converted to and from QString.

// Loads and parses a file as legacy (single-byte) encoding, so code page 936 bytes pass
// through unchanged. False when the file cannot be opened or is not well-formed; the
// reason is logged and kept in the document (XmlErrorText).
bool LoadXmlFile(const QString& path, TiXmlDocument& document);

// "line L, column C: description" of a document that failed to load or parse (only
// the description when TinyXML knows no position).
QString XmlErrorText(const TiXmlDocument& document);

// Logs why a well-formed file is refused (naming the line of the offending node) and
// returns false, for the readers' "return false" paths.
bool RejectXml(const QString& path, const TiXmlNode& node, const char* reason);

// Why the last file this thread failed to load or a reader refused did not read, e.g.
// "line 3, column 1: Error reading end tag."; empty after a successful LoadXmlFile.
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
