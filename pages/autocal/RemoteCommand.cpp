/*
 * Converts remote-control datagrams to and from an AutoSetStep. Parsing fills the record through
 * the shared step element table; building writes the reply fields, in kReplyTexts order, into a
 * Step element and prints it with TinyXML.
 */
#include "RemoteCommand.h"

#include "AutoSetFlowXmlReader.h"
#include "XmlField.h"
#include "XmlFile.h"

#include <tinyxml.h>

namespace {

// In the order the station expects them.
const XmlField<AutoSetStep> kReplyTexts[] = {
    {"CommandStr", &AutoSetStep::CommandStr},
    {"nameOfModel", &AutoSetStep::modelName},
    {"region", &AutoSetStep::region},
    {"actionCommand", &AutoSetStep::actionCommand},
    {"targetObject", &AutoSetStep::targetObject},
    {"valueRecv", &AutoSetStep::valueRecv},
    {"valueSend", &AutoSetStep::valueSend},
    {"statusCode", &AutoSetStep::statusCode},
    {"timeStamp", &AutoSetStep::timeStamp},
};

constexpr char kReplyRoot[] = "Step";

} // namespace

bool ParseRemoteCommand(const QByteArray& ansiText, AutoSetStep& record)
{
    TiXmlDocument document;
    const bool parsed = ParseXmlText(ansiText, document);
    // A parse error and a document with no root both return before ReadXmlChildTexts, so the
    // record changes only on success.
    const TiXmlElement* root = document.RootElement();
    if (!parsed || !root)
        return false;
    ReadXmlChildTexts(*root, record, AutoSetStepElements());
    return true;
}

QByteArray BuildReply(const AutoSetStep& record)
{
    TiXmlElement root(kReplyRoot);
    for (const XmlField<AutoSetStep>& field : kReplyTexts)
        AddTextElement(root, field.name, XmlFieldText(record, field));
    TiXmlPrinter printer;
    root.Accept(&printer);
    // The printer's buffer is copied by its size, not up to a terminating zero.
    return QByteArray(printer.CStr(), static_cast<qsizetype>(printer.Size()));
}
