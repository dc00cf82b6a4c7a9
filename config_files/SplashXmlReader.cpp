/*
 * Reads the splash or about file into two lists. ReadSplashXml hands each child of the first
 * top-level element to ReadText, and each child of the first following "SplashBitmap" sibling to
 * ReadBitmap, through ReadXmlEntries. ReadText and ReadBitmap only find the required sub-elements;
 * the field tables below map names onto record members. A refused entry stops the whole read,
 * which then returns false. Entries appended before it stay in their list, and pictures are never
 * read after a refused text.
 */
#include "SplashXmlReader.h"

#include "XmlField.h"

#include <array>

namespace {

// The placement attributes, the same for texts and pictures.
template <class Record>
const std::array<XmlField<Record>, 6> kPositionAttributes = {{
    {"staticTop", &Record::staticTop},
    {"staticBottom", &Record::staticBottom},
    {"staticLeft", &Record::staticLeft},
    {"staticRight", &Record::staticRight},
    {"offsetX", &Record::offsetX},
    {"offsetY", &Record::offsetY},
}};

const XmlField<SplashTextRecord> kTextColourAttributes[] = {
    {"txtR", &SplashTextRecord::txtR},
    {"txtG", &SplashTextRecord::txtG},
    {"txtB", &SplashTextRecord::txtB},
};

const XmlField<SplashTextRecord> kBackgroundColourAttributes[] = {
    {"bgR", &SplashTextRecord::bgR},
    {"bgG", &SplashTextRecord::bgG},
    {"bgB", &SplashTextRecord::bgB},
};

// Unlike placement and colours, these come from the text of child elements. Only Text has its
// escapes expanded, e.g. "20@degree@" becomes "20℃".
const XmlField<SplashTextRecord> kTextTexts[] = {
    {"Text", &SplashTextRecord::Text, XmlField<SplashTextRecord>::Escaped},
    {"TypeSize", &SplashTextRecord::TypeSize},
    {"Typeface", &SplashTextRecord::Typeface},
};

const XmlField<SplashBitmapRecord> kBitmapTexts[] = {
    {"FilePath", &SplashBitmapRecord::FilePath},
};

bool ReadText(const QString& path, const TiXmlElement& element, SplashTextRecord& text)
{
    const TiXmlElement* position = element.FirstChildElement("Position");
    const TiXmlElement* textColour = element.FirstChildElement("txtColor");
    const TiXmlElement* backgroundColour = element.FirstChildElement("bakgrndColor");
    // All three sub-elements are checked before anything is read, so a refused text leaves the
    // working record untouched.
    if (!position || !textColour || !backgroundColour)
        return RejectXml(path, element, "a text without Position, txtColor or bakgrndColor");
    ReadXmlAttributes(*position, text, kPositionAttributes<SplashTextRecord>);
    ReadXmlAttributes(*textColour, text, kTextColourAttributes);
    ReadXmlAttributes(*backgroundColour, text, kBackgroundColourAttributes);
    ReadXmlChildTexts(element, text, kTextTexts);
    return true;
}

bool ReadBitmap(const QString& path, const TiXmlElement& element, SplashBitmapRecord& bitmap)
{
    const TiXmlElement* position = element.FirstChildElement("Position");
    if (!position)
        return RejectXml(path, element, "a picture without Position");
    ReadXmlAttributes(*position, bitmap, kPositionAttributes<SplashBitmapRecord>);
    ReadXmlChildTexts(element, bitmap, kBitmapTexts);
    return true;
}

} // namespace

bool ReadSplashXml(const QString& path, QList<SplashTextRecord>& texts, QList<SplashBitmapRecord>& bitmaps)
{
    texts.clear();
    bitmaps.clear();
    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return false;
    // FirstChildElement skips the declaration and comments, so the text list is the first element
    // whatever its name.
    const TiXmlElement* textList = document.FirstChildElement();
    if (!textList)
        return RejectXml(path, document, "no element");
    // The lambdas capture path so each refusal can name the file; ReadXmlEntries passes only the
    // element and the record.
    const auto readText = [&](const TiXmlElement& e, SplashTextRecord& r) { return ReadText(path, e, r); };
    if (!ReadXmlEntries(*textList, texts, readText))
        return false;
    // Only a "SplashBitmap" after the text list counts; one placed before it is never searched.
    const TiXmlElement* bitmapList = textList->NextSiblingElement("SplashBitmap");
    const auto readBitmap = [&](const TiXmlElement& e, SplashBitmapRecord& r) { return ReadBitmap(path, e, r); };
    // A file without a picture list is accepted, with bitmaps left empty.
    return !bitmapList || ReadXmlEntries(*bitmapList, bitmaps, readBitmap);
}
