#pragma once

#include "TextEscapes.h"
#include "XmlFile.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <charconv>
#include <cstring>
#include <type_traits>
#include <variant>

// One field of a record and the XML name (attribute or child element) that gives it.
// Readers describe their records as tables of these instead of chains of comparisons.
template <class Record>
struct XmlField {
    enum Form { Plain, Escaped };  // Escaped: text escapes are expanded on reading

    const char* name;
    std::variant<QString Record::*, int Record::*, double Record::*, float Record::*, quint8 Record::*,
                 bool Record::*>
        member;
    Form form = Plain;
};

// Converts an XML value (code page 936 bytes) into the field's type: numbers as the C
// run-time does, reals that are held in single precision rounded to it, bytes to their
// low eight bits, flags true only for exactly "true".
template <class Record>
void SetXmlField(Record& record, const XmlField<Record>& field, const char* value)
{
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Value, QString>)
                record.*member = field.form == XmlField<Record>::Escaped ? ExpandTextEscapes(XmlValue(value))
                                                                          : XmlValue(value);
            else if constexpr (std::is_same_v<Value, int>)
                record.*member = XmlInt(value);
            else if constexpr (std::is_same_v<Value, double>)
                record.*member = XmlDouble(value);
            else if constexpr (std::is_same_v<Value, float>)
                record.*member = static_cast<float>(XmlDouble(value));
            else if constexpr (std::is_same_v<Value, quint8>)
                record.*member = static_cast<quint8>(XmlInt(value) & 0xFF);
            else
                record.*member = value && std::strcmp(value, "true") == 0;
        },
        field.member);
}

// The shortest decimal text that reads back as the same number, whatever the locale.
inline QString ShortestRealText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, static_cast<qsizetype>(result.ptr - text));
}

// The field's value as the program writes it: texts as they are, numbers in decimal.
template <class Record>
QString XmlFieldText(const Record& record, const XmlField<Record>& field)
{
    return std::visit(
        [&](auto member) -> QString {
            using Value = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Value, QString>)
                return record.*member;
            else if constexpr (std::is_same_v<Value, bool>)
                return QString::fromLatin1(record.*member ? "true" : "false");
            else if constexpr (std::is_integral_v<Value>)
                return QString::asprintf("%d", static_cast<int>(record.*member));
            else
                return ShortestRealText(static_cast<double>(record.*member));
        },
        field.member);
}

// Sets every field whose attribute the element has; the others keep their values.
template <class Record, class Fields>
void ReadXmlAttributes(const TiXmlElement& element, Record& record, const Fields& fields)
{
    for (const XmlField<Record>& field : fields) {
        if (const char* value = element.Attribute(field.name))
            SetXmlField(record, field, value);
    }
}

// Sets every field whose child element the element has, from that child's text (an
// element without text gives an empty text or 0); the others keep their values.
template <class Record, class Fields>
void ReadXmlChildTexts(const TiXmlElement& element, Record& record, const Fields& fields)
{
    for (const XmlField<Record>& field : fields) {
        if (const TiXmlElement* child = element.FirstChildElement(field.name))
            SetXmlField(record, field, child->GetText());
    }
}

// Reads every child element of list as one entry into records. A single working record
// is reused, so what an entry does not give carries over from the entry before it.
// readEntry(element, record) returns false to refuse an entry, which ends the reading.
template <class Record, class ReadEntry>
bool ReadXmlEntries(const TiXmlElement& list, QList<Record>& records, ReadEntry readEntry)
{
    Record record;
    for (const TiXmlElement* e = list.FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!readEntry(*e, record))
            return false;
        records.append(record);
    }
    return true;
}
