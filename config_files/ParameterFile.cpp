#include "ParameterFile.h"

#include "XmlFile.h"

#include <cstring>

namespace {

constexpr char kRootName[] = "Model";
constexpr char kModelAttribute[] = "Model";

// TinyXML condenses runs of blanks in element text while it parses, unless told otherwise
// through a process-wide switch. Parameter values must come back exactly as they were
// saved, so the switch is off while a parameter file is parsed and restored afterwards,
// for the configuration files that are read with the default. Parameter files are read on
// the user-interface thread once the start-up loader has finished.
class WhiteSpaceKept {
public:
    WhiteSpaceKept() : m_condensed(TiXmlBase::IsWhiteSpaceCondensed()) { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~WhiteSpaceKept() { TiXmlBase::SetCondenseWhiteSpace(m_condensed); }
    WhiteSpaceKept(const WhiteSpaceKept&) = delete;
    WhiteSpaceKept& operator=(const WhiteSpaceKept&) = delete;

private:
    bool m_condensed;
};

struct DefaultFile {
    const char* inputType;
    const char* path;
};

const DefaultFile kDefaultFiles[] = {
    {"RTD", "ConfigFile/ConfigXML/DefalutParameter/RTDConfig.xml"},
    {"TC", "ConfigFile/ConfigXML/DefalutParameter/TCConfig.xml"},
    {"R", "ConfigFile/ConfigXML/DefalutParameter/RConfig.xml"},
    {"mV", "ConfigFile/ConfigXML/DefalutParameter/mVConfig.xml"},
    {"UniV", "ConfigFile/ConfigXML/DefalutParameter/UniversalConfig.xml"},
};

bool LoadKeepingWhiteSpace(const QString& path, TiXmlDocument& document)
{
    const WhiteSpaceKept keep;
    return LoadXmlFile(path, document);
}

} // namespace

bool ReadParameterFile(const QString& path, ParameterFileRecord& record)
{
    TiXmlDocument document;
    if (!LoadKeepingWhiteSpace(path, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return RejectXml(path, document, "the file has no root element");
    if (std::strcmp(root->Value(), kRootName) != 0)
        return RejectXml(path, *root, "the root element is not Model");
    const TiXmlAttribute* modelAttribute = root->FirstAttribute();
    if (!modelAttribute)
        return RejectXml(path, *root, "the root element names no model");

    ParameterFileRecord read;
    // The model name is the first attribute, whatever its name.
    read.modelName = XmlValue(modelAttribute->Value());
    for (const TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
        read.pairs.append({XmlValue(element->Value()), XmlText(*element)});
    record = std::move(read);
    return true;
}

bool WriteParameterFile(const QString& path, const ParameterFileRecord& record)
{
    TiXmlDocument document;
    AddXmlDeclaration(document);
    auto* root = new TiXmlElement(kRootName);
    root->SetAttribute(kModelAttribute, ToXmlBytes(record.modelName));
    document.LinkEndChild(root);
    for (const ParameterPair& pair : record.pairs)
        AddTextElement(*root, ToXmlBytes(pair.key).c_str(), pair.value);
    return SaveXmlFileAtomically(document, path);
}

QString DefaultParameterFilePath(const QString& inputType)
{
    for (const DefaultFile& file : kDefaultFiles) {
        if (inputType == QLatin1String(file.inputType))
            return QString::fromLatin1(file.path);
    }
    return {};
}
