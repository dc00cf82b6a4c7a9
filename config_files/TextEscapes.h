#pragma once

#include <QString>

// Replaces the escapes that the configuration files use for characters their authors
// could not type ("@degree@" for "℃", "@ohm@" for "Ω", ...), in a fixed order.
QString ExpandTextEscapes(QString text);
