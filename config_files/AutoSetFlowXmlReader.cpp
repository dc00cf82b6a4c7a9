/*
 * Reads flow files through the shared XmlField table. kStepElements maps child element names to
 * AutoSetStep members, and ReadAutoSetFlowXml fills each step through ReadXmlChildTexts with that
 * table.
 */
#include "AutoSetFlowXmlReader.h"

#include <cstring>

namespace {

const XmlField<AutoSetStep> kStepElements[] = {
    {"CommandStr", &AutoSetStep::CommandStr},
    {"modelName", &AutoSetStep::modelName},
    {"region", &AutoSetStep::region},
    {"actionCommand", &AutoSetStep::actionCommand},
    {"targetObject", &AutoSetStep::targetObject},
    {"valueRecv", &AutoSetStep::valueRecv},
    {"valueSend", &AutoSetStep::valueSend},
    {"timeStamp", &AutoSetStep::timeStamp},
};

} // namespace

std::span<const XmlField<AutoSetStep>> AutoSetStepElements()
{
    return kStepElements;
}

bool ReadAutoSetFlowXml(const QString& path, QList<AutoSetFlowRecord>& flows)
{
    flows.clear();
    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return true;

    AutoSetFlowRecord flow;
    AutoSetStep step;
    // Every child element of the root is taken as a flow, whatever its tag.
    for (const TiXmlElement* f = root->FirstChildElement(); f; f = f->NextSiblingElement()) {
        const TiXmlAttribute* first = f->FirstAttribute();
        // Only the first attribute is checked, so a name given after another attribute is not
        // seen.
        if (first && std::strcmp(first->Name(), "name") == 0)
            flow.name = XmlValue(first->Value());
        // Likewise, every child of a flow is taken as a step, whatever its tag.
        for (const TiXmlElement* s = f->FirstChildElement(); s; s = s->NextSiblingElement()) {
            ReadXmlChildTexts(*s, step, AutoSetStepElements());
            flow.steps.append(step);
        }
        flows.append(flow);
        flow.steps.clear();
    }
    return true;
}
