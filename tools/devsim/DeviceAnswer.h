#pragma once

#include "DeviceFields.h"

// What a device family makes of one request (DeviceFamily::Handle).
struct DeviceAnswer {
    enum class Kind { Generic, Reply, Silent };

    Kind kind = Kind::Generic;
    DeviceFields reply;

    // Leave the request to the protocol's generic register reads and writes.
    static DeviceAnswer Generic() { return {}; }
    // Answer with a frame carrying these fields (Modbus: the write-echo layout).
    static DeviceAnswer Reply(DeviceFields fields) { return {Kind::Reply, fields}; }
    // Do not answer at all.
    static DeviceAnswer Silent() { return {Kind::Silent, {}}; }
};
