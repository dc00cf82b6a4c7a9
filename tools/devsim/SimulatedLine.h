#pragma once

#include "DeviceEngine.h"
#include "LineTiming.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class PseudoTerminal;

// A simulated device on its own pseudo-terminal, served by a thread of its own: the
// thread reads requests, feeds them to the engine and sends the replies at the line's
// pace. Everything public may be called from any thread; the engine is reached through
// WithEngine, under the line's lock. The thread stops and joins on Stop or destruction,
// and the pseudo-terminal (with its port-folder link) goes with the object.
class SimulatedLine {
public:
    explicit SimulatedLine(std::unique_ptr<DeviceEngine> engine, LineTiming timing = {});
    ~SimulatedLine();
    SimulatedLine(const SimulatedLine&) = delete;
    SimulatedLine& operator=(const SimulatedLine&) = delete;

    bool IsOpen() const;
    QString SlavePath() const;
    QString ErrorString() const;

    // Makes the line reachable as the entry COM<portNumber> of a port folder.
    bool LinkAsPort(const QString& folder, int portNumber);
    // Closes the line now, as if the device were unplugged; its link disappears.
    bool HangUp();
    // Plugs the device in again: a fresh pseudo-terminal, linked where the last one was.
    bool Replug();

    LineTiming Timing() const;
    void SetTiming(const LineTiming& timing);

    // Runs f(DeviceEngine&) under the line's lock: faults, memory, personality settings.
    template <class F>
    decltype(auto) WithEngine(F&& f)
    {
        std::lock_guard lock(m_engineMutex);
        return f(*m_engine);
    }

    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    struct OutgoingByte {
        Clock::time_point at;
        char byte = 0;
        bool hangUp = false;
    };
    // A device chattering instead of answering: the next noise byte is due at `next`.
    struct Chatter {
        Clock::time_point next;
        Clock::duration interval{};
        qsizetype sent = 0;
    };
    struct PostedTask {
        std::function<bool()> task;
        std::promise<bool> done;
    };

    void Run();
    bool RunOnLineThread(std::function<bool()> task);
    void RunPostedTasks();
    void Wake();
    void WaitForInput(Clock::time_point deadline);
    void ReadRequests();
    void Enqueue(const ReplyPlan& plan, Clock::time_point arrival);
    void SendDueBytes(Clock::time_point now);
    void SendChatter(Clock::time_point now);
    void DropStaleRequest(Clock::time_point now);
    Clock::time_point NextDeadline(Clock::time_point now) const;
    void CloseLine();
    bool Link();
    void UpdateState();

    std::unique_ptr<DeviceEngine> m_engine;
    std::mutex m_engineMutex;

    // Used by the line thread only (and by the constructor before it starts).
    std::unique_ptr<PseudoTerminal> m_pty;
    std::deque<OutgoingByte> m_outgoing;
    std::optional<Chatter> m_chatter;
    Clock::time_point m_lastInput;
    bool m_partialRequest = false;
    QString m_linkFolder;
    int m_linkPort = 0;

    mutable std::mutex m_stateMutex;
    LineTiming m_timing;
    bool m_open = false;
    QString m_slavePath;
    QString m_error;

    std::mutex m_taskMutex;
    std::deque<PostedTask> m_tasks;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
