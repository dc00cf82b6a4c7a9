#pragma once

#include "DeviceFamily.h"
#include "DeviceFault.h"
#include "DevicePersonality.h"
#include "RegisterMemory.h"
#include "ReplyPlan.h"

#include <memory>
#include <utility>
#include <vector>

// The simulated device without its line: bytes in, replies out. It cuts the received
// bytes into requests with its protocol personality, answers each from its register
// memory (through the device family, if one is bound), spoils the reply as the current
// fault asks, and logs request and reply. Not thread-safe: SimulatedLine serialises it.
class DeviceEngine {
public:
    explicit DeviceEngine(std::unique_ptr<DevicePersonality> personality);
    ~DeviceEngine();

    DevicePersonality& Personality() { return *m_personality; }
    template <class T>
    T* PersonalityAs()
    {
        return dynamic_cast<T*>(m_personality.get());
    }

    RegisterMemory& Memory() { return m_memory; }
    const RegisterMemory& Memory() const { return m_memory; }

    // Binds a device family (or none) and gives it a cleared memory to initialise.
    void SetFamily(std::unique_ptr<DeviceFamily> family);
    DeviceFamily* Family() { return m_family.get(); }

    // Refuses a fault whose frame damage this protocol has no place for, or a parameter
    // outside the fault's range; error says why. Any change of fault stops a chatter.
    bool SetFault(const FaultSettings& settings, QString* error);
    const FaultSettings& CurrentFault() const { return m_fault; }

    // Takes received bytes and returns a plan for every request they complete. Bytes that
    // begin no request of this protocol are dropped, as the device firmware does.
    std::vector<ReplyPlan> Receive(const QByteArray& bytes);

    // Everything the device was sent since it started: the requests it took (answered or
    // not) and the bytes, a request's beginning or noise among them.
    int RequestsReceived() const { return m_requests; }
    qint64 BytesReceived() const { return m_bytesReceived; }
    // Everything received from KeepHeard on, requests and dropped bytes alike, until taken:
    // what the program put on the line, even where the device took none of it for a request.
    void KeepHeard() { m_keepHeard = true; }
    QByteArray TakeHeard() { return std::exchange(m_heard, QByteArray()); }

    // A request begun but not finished; the line drops it after a silence.
    bool HasPartialRequest() const { return !m_received.isEmpty(); }
    void DiscardPartialRequest();

    // True from a request answered with chatter until the next request or fault change:
    // the line sends noise for as long as this holds.
    bool IsChattering() const { return m_chattering; }
    // Line noise: never the start or end byte of a Regular or Cedar frame, so it cannot
    // fake one. index counts the noise bytes sent so far.
    static char NoiseByte(qsizetype index);

private:
    ReplyPlan Plan(const QByteArray& request);
    void ApplyFault(ReplyPlan& plan);

    std::unique_ptr<DevicePersonality> m_personality;
    RegisterMemory m_memory;
    std::unique_ptr<DeviceFamily> m_family;
    FaultSettings m_fault;
    QByteArray m_received;
    bool m_keepHeard = false;
    QByteArray m_heard;
    bool m_chattering = false;
    int m_requests = 0;
    qint64 m_bytesReceived = 0;
};
