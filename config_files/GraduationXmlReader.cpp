/*
 * Parses the graduation file in one pass over its top-level elements, mapping each by name to one
 * of the three output lists. Under each, group elements give their kind and code from leading
 * attributes. Entry elements inside them give a record's fields as attributes and its three
 * integer tables as child lists. One working entry and one working group are appended by copy.
 * After each append only the entry's tables and the group's entries are reset.
 */
#include "GraduationXmlReader.h"

#include "XmlField.h"

#include <algorithm>
#include <cstring>

namespace {

using Entry = GraduationRecord;
// unit and strDisplay are read with the Escaped flag; the other fields are read without it.
const XmlField<Entry> kEntryAttributes[] = {
    {"unit", &Entry::unit, XmlField<Entry>::Escaped},
    {"inputTypeCode", &Entry::inputTypeCode},
    {"type", &Entry::type},
    {"strDisplay", &Entry::strDisplay, XmlField<Entry>::Escaped},
    {"max", &Entry::max},
    {"min", &Entry::min},
    {"rangeMin", &Entry::rangeMin},
    {"absoluteError", &Entry::absoluteError},
    {"relativeError", &Entry::relativeError},
    {"cJCError", &Entry::cJCError},
    {"interCoef", &Entry::interCoef},
};

// Each entry must have all three of these child elements, looked up in this order.
const struct {
    const char* element;
    QList<int> Entry::*table;
} kTables[] = {
    {"table", &Entry::table},
    {"invTable", &Entry::invTable},
    {"cjcTable", &Entry::cjcTable},
};

bool IsNamed(const TiXmlAttribute* attribute, const char* name)
{
    return attribute && std::strcmp(attribute->Name(), name) == 0;
}

// proType and proTypeCode count only as the first and the second attribute.
void ReadGroupAttributes(const TiXmlElement& element, GraduationGroup& group)
{
    // first is not null here, because the only caller rejects groups without attributes. Example:
    // for attributes in the order proTypeCode="2" proType="TC", neither test matches, so the group
    // keeps the previous group's kind and code.
    const TiXmlAttribute* first = element.FirstAttribute();
    if (IsNamed(first, "proType"))
        group.proType = XmlValue(first->Value());
    const TiXmlAttribute* second = first->Next();
    if (IsNamed(second, "proTypeCode"))
        group.proTypeCode = XmlInt(second->Value());
}

void ReadTable(const TiXmlElement& tableElement, QList<int>& table)
{
    // Every child element counts as one value, whatever its name, and its text goes through
    // XmlInt.
    for (const TiXmlElement* value = tableElement.FirstChildElement(); value; value = value->NextSiblingElement())
        table.append(XmlInt(value->GetText()));
}

bool ReadEntry(const QString& path, const TiXmlElement& element, Entry& entry)
{
    ReadXmlAttributes(element, entry, kEntryAttributes);
    // A missing table rejects the whole file, after the tables before it were already appended to
    // entry.
    for (const auto& t : kTables) {
        const TiXmlElement* tableElement = element.FirstChildElement(t.element);
        if (!tableElement)
            return RejectXml(path, element, "an entry without table, invTable or cjcTable");
        ReadTable(*tableElement, entry.*t.table);
    }
    return true;
}

} // namespace

bool ReadGraduationXml(const QString& path, QList<GraduationGroup>& mapleZorvGroups,
                       QList<GraduationGroup>& cedarGroups, QList<GraduationGroup>& veskGroups)
{
    const struct {
        const char* element;
        QList<GraduationGroup>* groups;
    } families[] = {{"SMapleZorv", &mapleZorvGroups}, {"SCedar", &cedarGroups}, {"VeskVMA", &veskGroups}};
    for (const auto& f : families)
        f.groups->clear();

    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return false;

    Entry entry;
    GraduationGroup group;
    // Iterates the document's own child elements, so several top-level family elements are
    // allowed, not a single root.
    for (const TiXmlElement* top = document.FirstChildElement(); top; top = top->NextSiblingElement()) {
        const auto family = std::find_if(std::begin(families), std::end(families),
                                         [&](const auto& f) { return std::strcmp(top->Value(), f.element) == 0; });
        if (family == std::end(families))
            return RejectXml(path, *top, "a top-level element other than SMapleZorv, SCedar or VeskVMA");
        for (const TiXmlElement* g = top->FirstChildElement(); g; g = g->NextSiblingElement()) {
            if (!g->FirstAttribute())
                return RejectXml(path, *g, "a group without attributes");
            ReadGroupAttributes(*g, group);
            for (const TiXmlElement* e = g->FirstChildElement(); e; e = e->NextSiblingElement()) {
                if (!ReadEntry(path, *e, entry))
                    return false;
                group.entries.append(entry);
                // Only the tables are reset, because ReadTable appends. Without this, each entry
                // would hold the values of every entry before it.
                for (const auto& t : kTables)
                    (entry.*t.table).clear();
            }
            family->groups->append(group);
            // The group's kind and code stay for the next group; only its entries restart.
            group.entries.clear();
        }
    }
    return true;
}
