// A datagram of the test station, whatever arrives, parsed into the remote command, and
// the reply built from it.
#include "FuzzCheck.h"
#include "RemoteCommand.h"

#include <QStringList>

namespace {
// Every field set, so that what a datagram leaves alone can be seen to stay.
AutoSetStep PreviousCommand()
{
    return {QStringLiteral("c"), QStringLiteral("m"), QStringLiteral("r"), QStringLiteral("a"), QStringLiteral("t"),
            QStringLiteral("vr"), QStringLiteral("vs"), QStringLiteral("2"), QStringLiteral("ts")};
}

QStringList Texts(const AutoSetStep& step)
{
    return {step.CommandStr,   step.modelName, step.region,     step.actionCommand, step.targetObject,
            step.valueRecv,    step.valueSend, step.statusCode, step.timeStamp};
}

// The reply's texts pass through TinyXML's printer and parser, which condense white space.
QStringList Simplified(QStringList texts)
{
    for (QString& text : texts)
        text = text.simplified();
    return texts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const AutoSetStep previous = PreviousCommand();
    AutoSetStep command = previous;
    if (!ParseRemoteCommand(datagram, command)) {
        FUZZ_CHECK(Texts(command) == Texts(previous));
        return 0;
    }
    FUZZ_CHECK(command.statusCode == previous.statusCode);

    // The station reads the reply with an XML parser: it must find there what the command holds.
    AutoSetStep echoed = command;
    FUZZ_CHECK(ParseRemoteCommand(BuildReply(command), echoed));
    FUZZ_CHECK(Simplified(Texts(echoed)) == Simplified(Texts(command)));
    return 0;
}
