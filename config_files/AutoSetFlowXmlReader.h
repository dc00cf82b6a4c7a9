#pragma once

#include "AutoSetFlowRecords.h"
#include "XmlField.h"

#include <QList>
#include <QString>

#include <span>

// The child elements that give a step's fields, in a flow file and in a remote command
// alike. statusCode belongs to the remote control's reply and is never read.
std::span<const XmlField<AutoSetStep>> AutoSetStepElements();

// Reads the automatic calibration flows: the root's children are flows (named by a
// leading "name" attribute), their children are steps given by child elements. flows is
// emptied first. The working step and the working flow name are reused across the file:
// a step that lacks an element carries that field over from the step before (even of an
// earlier flow), and a flow without a leading "name" keeps the previous flow's name.
// False only when the file does not load; a file without a root element has no flows.
bool ReadAutoSetFlowXml(const QString& path, QList<AutoSetFlowRecord>& flows);
