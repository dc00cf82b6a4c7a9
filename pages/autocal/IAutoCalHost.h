#pragma once

#include "AutoSetFlowRecords.h"

#include <QMetaObject>

#include <functional>

class CCommManager;
class CUdpLink;
class QObject;

// What the automatic calibration windows ask of the main window, which alone reaches
// every page and owns the links. Everything is called on the user-interface thread.
class IAutoCalHost {
public:
    virtual ~IAutoCalHost() = default;

    // Executes one step (of the current flow, or the remote command) and returns its
    // status code (AutoCalStatus.h); actions that return data set step.valueSend.
    // Steps run nested event loops (waits, transactions), so windows stay responsive while
    // a step runs; the caller holds the device operation (DeviceOperation), so whatever
    // would start another one meanwhile is refused or waits for the step's end.
    virtual int ExecuteStep(AutoSetStep& step) = 0;
    // Ends every running Wait step at once (the assistant's stop button).
    virtual void CancelWait() = 0;

    // How a run started by AutoAssistantDlg::StartAutoCal ends, for the StartAutoCali step.
    virtual void AutoCalFailed(int statusCode) = 0;
    virtual void AutoCalStopped(int stepIndex) = 0;
    virtual void AutoCalFinished() = 0;

    // Create the assistant window (or the remote-control console) if needed, then show it.
    virtual void ShowAssistant() = 0;
    virtual void ShowUdpAssistant() = 0;

    virtual CCommManager& MeterManager() = 0;
    virtual CUdpLink& UdpLink() = 0;
    // Calls handler for every datagram of the station, one at a time, while
    // UdpLink().receivedText holds it (CUdpLink::received), until receiver is destroyed.
    // It may come while a device operation runs: a handler that would use a device line
    // queues that work (DeviceOperation::Queue).
    virtual QMetaObject::Connection ConnectUdpReceived(QObject* receiver, std::function<void()> handler) = 0;
};
