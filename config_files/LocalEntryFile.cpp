/*
 * Maps the local entry record to a LocalEntry document of child-text elements, one element per
 * field, and back. Reading and writing use the same field table, so a later read takes the fields
 * exactly as they were written. SaveLocalEntry ties the configuration data's record to the path
 * under the current directory.
 */
#include "LocalEntryFile.h"

#include "CConfigXmlData.h"
#include "XmlField.h"

#include <QDir>
#include <cstring>

namespace {

constexpr char kRootName[] = "LocalEntry";

// In the order the elements are written.
const XmlField<LocalEntryRecord> kLocalEntryTexts[] = {
    {"nameOfSeries", &LocalEntryRecord::nameOfSeries},
    {"nameOfModel", &LocalEntryRecord::nameOfModel},
    {"nrComForInstrument", &LocalEntryRecord::nrComForInstrument},
    {"nrComForKeithley2000", &LocalEntryRecord::nrComForKeithley2000},
    {"extendIP", &LocalEntryRecord::extendIP},
    {"myPort", &LocalEntryRecord::myPort},
    {"extendPort", &LocalEntryRecord::extendPort},
};

} // namespace

bool ReadLocalEntry(const QString& path, LocalEntryRecord& record)
{
    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root || std::strcmp(root->Value(), kRootName) != 0)
        return RejectXml(path, root ? static_cast<const TiXmlNode&>(*root) : document, "the root element is not LocalEntry");
    ReadXmlChildTexts(*root, record, kLocalEntryTexts);
    return true;
}

bool WriteLocalEntry(const QString& path, const LocalEntryRecord& record)
{
    TiXmlDocument document;
    AddXmlDeclaration(document);
    // LinkEndChild hands root to the document, which deletes it when the document goes away.
    auto* root = new TiXmlElement(kRootName);
    document.LinkEndChild(root);
    for (const XmlField<LocalEntryRecord>& field : kLocalEntryTexts)
        AddTextElement(*root, field.name, XmlFieldText(record, field));
    return SaveXmlFileAtomically(document, path);
}

QString LocalEntryPath()
{
    // Built from the current directory at each call, so a set loaded from a non-empty base folder
    // is still saved under the current directory.
    return QDir::currentPath() + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml");
}

bool SaveLocalEntry()
{
    return WriteLocalEntry(LocalEntryPath(), ConfigData().localEntry);
}
