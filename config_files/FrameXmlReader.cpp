/*
 * Reads the frame file through field tables. ReadFrameXml empties the three lists and loads the
 * document. It then takes the root attributes into the two globals and the title, and fills the
 * tab, serial port type and button lists from their container elements. Tabs and port types come
 * from each entry's attributes; buttons come from each entry's child texts. FindSerialPortType
 * searches the port types this read left in the data.
 */
#include "FrameXmlReader.h"

#include "Language.h"
#include "XmlField.h"

#include <cstring>

namespace {

const XmlField<FrameTabRecord> kTabAttributes[] = {
    {"releaseName", &FrameTabRecord::releaseName},
    {"ModelSelectDlg", &FrameTabRecord::showModelSelect},
    {"AutoSetDlg", &FrameTabRecord::showAutoSet},
    {"ConfigDlg", &FrameTabRecord::showConfig},
    {"SettingDlg", &FrameTabRecord::showSetting},
    {"MonitorDlg", &FrameTabRecord::showMonitor},
    {"DebugDlg", &FrameTabRecord::showDebug},
    {"AboutDlg", &FrameTabRecord::showAbout},
};

const XmlField<SerialPortTypeRecord> kPortTypeAttributes[] = {
    {"NameID", &SerialPortTypeRecord::NameID},
    {"BaudRate", &SerialPortTypeRecord::BaudRate},
    {"Parity", &SerialPortTypeRecord::Parity},
    {"DataBits", &SerialPortTypeRecord::DataBits},
    {"StopBits", &SerialPortTypeRecord::StopBits},
};

const XmlField<FrameButtonRecord> kButtonTexts[] = {
    {"Normal", &FrameButtonRecord::Normal},
    {"Hot", &FrameButtonRecord::Hot},
    {"BtnText", &FrameButtonRecord::BtnText},
};

void ReadRootAttributes(const TiXmlElement& root, CConfigXmlData& data)
{
    // Each root attribute is compared with every target. A root that repeats an attribute keeps
    // the value of its last occurrence, and attributes not listed are passed over.
    const struct {
        const char* attribute;
        QString* target;
    } targets[] = {{"Release", &g_strRelease}, {"Title", &data.title}, {"Language", &g_strLanguage}};
    for (const TiXmlAttribute* a = root.FirstAttribute(); a; a = a->Next()) {
        for (const auto& t : targets) {
            if (std::strcmp(a->Name(), t.attribute) == 0)
                *t.target = XmlValue(a->Value());
        }
    }
}

// Only the first child element named listElement is used; without one the list stays as cleared.
// readFields decides whether fields come from attributes or child texts, and the callback accepts
// every entry.
template <class Record, class Fields>
void ReadList(const TiXmlElement& root, const char* listElement, QList<Record>& list, const Fields& fields,
              void (*readFields)(const TiXmlElement&, Record&, const Fields&))
{
    if (const TiXmlElement* entries = root.FirstChildElement(listElement)) {
        ReadXmlEntries(*entries, list, [&](const TiXmlElement& e, Record& r) {
            readFields(e, r, fields);
            return true;
        });
    }
}

} // namespace

bool ReadFrameXml(const QString& path, CConfigXmlData& data)
{
    // Emptied before loading, so a file that fails to load leaves these lists empty. The title and
    // the two globals keep their earlier values.
    data.frameTabs.clear();
    data.serialPortTypes.clear();
    data.frameButtons.clear();
    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return RejectXml(path, document, "no root element");

    ReadRootAttributes(*root, data);
    ReadList(*root, "Tab", data.frameTabs, kTabAttributes, ReadXmlAttributes);
    // The container element must be named exactly "SeiralPortType"; under any other name the list
    // stays empty.
    ReadList(*root, "SeiralPortType", data.serialPortTypes, kPortTypeAttributes, ReadXmlAttributes);
    ReadList(*root, "FrmBtn", data.frameButtons, kButtonTexts, ReadXmlChildTexts);
    return true;
}

// The result points into data.serialPortTypes. It is valid only until that list changes, for
// example by the next ReadFrameXml.
const SerialPortTypeRecord* FindSerialPortType(const QString& name, const CConfigXmlData& data)
{
    for (const SerialPortTypeRecord& type : data.serialPortTypes) {
        if (type.NameID == name)
            return &type;
    }
    return nullptr;
}
