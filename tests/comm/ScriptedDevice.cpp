/*
 * Runs the scripted device's reader thread. It gathers bytes from the line, cuts them into
 * requests of the fixed size, logs each one under the mutex for Requests, and writes back the
 * script's reply chunks.
 */
#include "ScriptedDevice.h"

#include <chrono>

ScriptedDevice::ScriptedDevice(PseudoTerminal& line, int requestSize, Script script)
    : m_line(line), m_requestSize(requestSize), m_script(std::move(script)), m_thread([this] { Run(); })
{
}

ScriptedDevice::~ScriptedDevice()
{
    // Run checks the flag on each pass, so join waits only for the read or reply in progress.
    m_stop = true;
    m_thread.join();
}

QList<QByteArray> ScriptedDevice::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void ScriptedDevice::Run()
{
    QByteArray pending;
    while (!m_stop && m_line.IsOpen()) {
        pending += m_line.Read(10);
        while (pending.size() >= m_requestSize && !m_stop) {
            const QByteArray request = pending.left(m_requestSize);
            pending.remove(0, m_requestSize);
            {
                std::lock_guard lock(m_mutex);
                m_requests.append(request);
            }
            const Reply reply = m_script(request);
            for (const Chunk& chunk : reply.chunks) {
                std::this_thread::sleep_for(std::chrono::milliseconds(chunk.pauseMs));
                m_line.Write(chunk.bytes);
            }
            // After a hang-up the thread ends, and requests still pending are never answered.
            if (reply.hangUp) {
                m_line.HangUp();
                return;
            }
        }
    }
}
