#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CCommManager;

// One protocol of the links: a frame builder working from the manager's request fields and
// a reply parser filling its reply fields. A protocol without a builder has no frame of its
// own (HART devices are not driven by this program), so a transaction cannot run on it.
struct ProtocolEntry {
    const char* name;
    bool (*build)(CCommManager& manager, QByteArray& frame);
    bool (*parse)(CCommManager& manager, const QByteArray& reply);
};

// The row of that protocol name, or nullptr for a name the table does not know.
const ProtocolEntry* FindProtocol(const QString& name);

// The names of the device protocols (every row but the multimeters'), in table order: what
// a model's serial port type may name.
QStringList DeviceProtocolNames();

// Protocol names the wrappers use directly.
inline constexpr const char* kRegularProtocol = "COMforRegular";
inline constexpr const char* kCedarProtocol = "COMforCedar";
inline constexpr const char* kMeterProtocol = "COMforKeithley2000";
