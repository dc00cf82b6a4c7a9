#pragma once

#include "AutoSetFlowRecords.h"

#include <QByteArray>

// The datagrams of the remote control: the test station sends one step as an XML
// document, the program answers with the same record completed by its status code.
// Both are code page 936 bytes.

// Takes the fields the command carries into record (an element without text empties its
// field); fields it does not carry, and statusCode, keep what the previous command left.
// False, with record unchanged, when the text is not a well-formed document with a root
// element (or nests too deep to parse safely): a command cut short in transit must not
// run as a different step.
bool ParseRemoteCommand(const QByteArray& ansiText, AutoSetStep& record);

// The reply <Step> with every field in TinyXML's printed layout (four-blank indentation,
// "\n" line ends, no declaration); the model name goes out as "nameOfModel".
QByteArray BuildReply(const AutoSetStep& record);
