#pragma once

#include "PseudoTerminal.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// The device end of a test line: a thread that takes requests of a fixed size from a
// pseudo-terminal's master and answers each with what a script returns: chunks of bytes,
// each written after its pause, and optionally a hang-up of the line afterwards.
class ScriptedDevice {
public:
    struct Chunk {
        int pauseMs;
        QByteArray bytes;
    };
    struct Reply {
        QList<Chunk> chunks;
        bool hangUp = false;
    };
    using Script = std::function<Reply(const QByteArray& request)>;

    ScriptedDevice(PseudoTerminal& line, int requestSize, Script script);
    ~ScriptedDevice();
    ScriptedDevice(const ScriptedDevice&) = delete;
    ScriptedDevice& operator=(const ScriptedDevice&) = delete;

    QList<QByteArray> Requests() const;

private:
    void Run();

    PseudoTerminal& m_line;
    const int m_requestSize;
    const Script m_script;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};
