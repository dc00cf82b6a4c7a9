#pragma once

class CCommManager;

// What a device type needs right after its port has been opened, before any page talks
// to it: a check that the right kind of device answers, and a preparation of the device.
// Model selection runs CheckConnection and then, if that succeeded, PrepareDevice; false
// from either ends the start of communication (the feature has said why). The current
// model (ConfigData().currentModel) is already set when they run.
//
// This plain feature checks and prepares nothing; it stands for "no device-specific step".
class CTypeFeature {
public:
    virtual ~CTypeFeature() = default;

    virtual bool PrepareDevice(CCommManager& manager);
    virtual bool CheckConnection(CCommManager& manager);

protected:
    // The write that Cedar-protocol devices acknowledge whatever their state: byte 0 to
    // address 0 with command 0. It shows the manager's own messages when it fails.
    static bool ProbeCedarDevice(CCommManager& manager);
};
