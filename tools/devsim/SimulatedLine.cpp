/*
 * Runs one simulated device on a pseudo-terminal from a dedicated thread. Each pass of the loop
 * runs tasks posted by other threads, writes the reply bytes that are due, emits chatter and
 * forgets stale partial requests. It then sleeps in ppoll until input, a wake-up byte or the next
 * deadline, and reads new requests. Requests go to the engine under the engine lock, and each
 * reply plan becomes time-stamped outgoing bytes. Other threads reach the pseudo-terminal only
 * through posted tasks, which are answered by promises, and they read the published state under
 * its own lock.
 */
#include "SimulatedLine.h"

#include "DevsimLog.h"
#include "PseudoTerminal.h"

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A request left unfinished for this long is line noise: the device forgets it, as real
// firmware resets its receive buffer after a silence.
constexpr auto kIdleReset = 20ms;
// The thread looks up at least this often even with nothing to do.
constexpr auto kLongestSleep = 1s;
// How long a caller waits for the line thread to carry out its request.
constexpr auto kTaskWait = 5s;

} // namespace

SimulatedLine::SimulatedLine(std::unique_ptr<DeviceEngine> engine, LineTiming timing)
    : m_engine(std::move(engine)), m_pty(std::make_unique<PseudoTerminal>()), m_timing(timing)
{
    // State is published before any thread exists, so IsOpen and SlavePath answer at once. If the
    // pipe cannot be made, no thread starts.
    UpdateState();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_error = QStringLiteral("cannot create the line thread's wake-up pipe");
        return;
    }
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];
    // The thread starts last, after both pipe ends are set, because its first ppoll uses the read
    // end.
    m_thread = std::thread([this] { Run(); });
}

SimulatedLine::~SimulatedLine()
{
    Stop();
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
}

void SimulatedLine::Stop()
{
    m_stopping = true;
    Wake();
    if (m_thread.joinable())
        m_thread.join();
}

bool SimulatedLine::IsOpen() const
{
    std::lock_guard lock(m_stateMutex);
    return m_open;
}

QString SimulatedLine::SlavePath() const
{
    std::lock_guard lock(m_stateMutex);
    return m_slavePath;
}

QString SimulatedLine::ErrorString() const
{
    std::lock_guard lock(m_stateMutex);
    return m_error;
}

LineTiming SimulatedLine::Timing() const
{
    std::lock_guard lock(m_stateMutex);
    return m_timing;
}

void SimulatedLine::SetTiming(const LineTiming& timing)
{
    std::lock_guard lock(m_stateMutex);
    m_timing = timing;
}

bool SimulatedLine::LinkAsPort(const QString& folder, int portNumber)
{
    return RunOnLineThread([this, folder, portNumber] {
        m_linkFolder = folder;
        m_linkPort = portNumber;
        return Link();
    });
}

bool SimulatedLine::HangUp()
{
    return RunOnLineThread([this] {
        CloseLine();
        return true;
    });
}

bool SimulatedLine::Replug()
{
    return RunOnLineThread([this] {
        CloseLine();
        m_pty = std::make_unique<PseudoTerminal>();
        qCDebug(lcDevsim).noquote() << "line plugged in again at" << m_pty->SlavePath();
        // The line is relinked only if a port folder was given before; a line that was never
        // linked stays unlinked.
        const bool ok = m_pty->IsOpen() && (m_linkFolder.isEmpty() || Link());
        UpdateState();
        return ok;
    });
}

bool SimulatedLine::Link()
{
    const bool ok = m_pty->LinkAsPort(m_linkFolder, m_linkPort);
    UpdateState();
    return ok;
}

void SimulatedLine::CloseLine()
{
    {
        // Closed before the program can notice, so that nobody sees a dead line as open.
        std::lock_guard lock(m_stateMutex);
        m_open = false;
    }
    // Pending reply bytes, chatter and any half-received request are dropped, so nothing from
    // before the hang-up reaches the next line.
    m_pty->HangUp();
    m_outgoing.clear();
    m_chatter.reset();
    {
        std::lock_guard lock(m_engineMutex);
        m_engine->DiscardPartialRequest();
    }
    m_partialRequest = false;
    UpdateState();
    qCDebug(lcDevsim) << "line hung up";
}

void SimulatedLine::UpdateState()
{
    std::lock_guard lock(m_stateMutex);
    m_open = m_pty->IsOpen();
    m_slavePath = m_pty->SlavePath();
    if (!m_pty->ErrorString().isEmpty())
        m_error = m_pty->ErrorString();
}

bool SimulatedLine::RunOnLineThread(std::function<bool()> task)
{
    // Without a running thread the task runs on the caller, as during destruction or after the
    // pipe failed.
    if (!m_thread.joinable() || m_stopping)
        return task();  // no thread left to race with
    std::future<bool> done;
    {
        std::lock_guard lock(m_taskMutex);
        m_tasks.push_back({std::move(task), {}});
        done = m_tasks.back().done.get_future();
    }
    Wake();
    // A task that has not finished within five seconds counts as failed, yet it stays queued and
    // may still run later.
    return done.wait_for(kTaskWait) == std::future_status::ready && done.get();
}

void SimulatedLine::RunPostedTasks()
{
    std::deque<PostedTask> tasks;
    {
        std::lock_guard lock(m_taskMutex);
        // The whole queue is taken at once so that the task mutex is not held while tasks run.
        // Tasks posted in the meantime wait for the next pass.
        tasks.swap(m_tasks);
    }
    for (PostedTask& posted : tasks)
        posted.done.set_value(posted.task());
}

void SimulatedLine::Wake()
{
    if (m_wakeWrite >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeWrite, &byte, 1);  // a full pipe is awake already
    }
}

void SimulatedLine::Run()
{
    while (!m_stopping) {
        RunPostedTasks();
        const Clock::time_point now = Clock::now();
        SendDueBytes(now);
        SendChatter(now);
        DropStaleRequest(now);
        WaitForInput(NextDeadline(now));
        ReadRequests();
    }
    RunPostedTasks();  // nobody is left waiting for an answer
}

SimulatedLine::Clock::time_point SimulatedLine::NextDeadline(Clock::time_point now) const
{
    // Bytes due in 3 ms and a partial request last fed 15 ms ago give a deadline of now + 3 ms,
    // because the idle reset falls at now + 5 ms.
    Clock::time_point deadline = now + kLongestSleep;
    if (!m_outgoing.empty())
        deadline = std::min(deadline, m_outgoing.front().at);
    if (m_partialRequest)
        deadline = std::min(deadline, m_lastInput + kIdleReset);
    if (m_chatter)
        deadline = std::min(deadline, m_chatter->next);
    return deadline;
}

void SimulatedLine::WaitForInput(Clock::time_point deadline)
{
    pollfd fds[2] = {{m_wakeRead, POLLIN, 0}, {m_pty->MasterFd(), POLLIN, 0}};
    const nfds_t count = m_pty->IsOpen() ? 2 : 1;
    const auto wait = std::max(deadline - Clock::now(), Clock::duration::zero());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count())};
    if (ppoll(fds, count, &timeout, nullptr) <= 0)
        return;
    if (fds[0].revents & POLLIN) {
        char drain[64];
        // The pipe is non-blocking, so this loop ends once the pipe is empty, and several wake-ups
        // fold into one.
        while (::read(m_wakeRead, drain, sizeof drain) > 0) {
        }
    }
    // A hang-up or error with nothing left to read means the pseudo-terminal is gone. While data
    // is pending, the read comes first.
    if (count == 2 && (fds[1].revents & (POLLHUP | POLLERR)) && !(fds[1].revents & POLLIN)) {
        qCWarning(lcDevsim) << "the pseudo-terminal failed";
        CloseLine();
    }
}

void SimulatedLine::ReadRequests()
{
    if (!m_pty->IsOpen())
        return;
    const QByteArray bytes = m_pty->Read(0);
    if (bytes.isEmpty())
        return;
    m_lastInput = Clock::now();
    std::vector<ReplyPlan> plans;
    {
        std::lock_guard lock(m_engineMutex);
        plans = m_engine->Receive(bytes);
        m_partialRequest = m_engine->HasPartialRequest();
    }
    for (const ReplyPlan& plan : plans)
        Enqueue(plan, m_lastInput);
}

void SimulatedLine::Enqueue(const ReplyPlan& plan, Clock::time_point arrival)
{
    const LineTiming timing = Timing();
    const std::vector<LineTiming::Duration> moments = timing.Schedule(plan);
    if (moments.empty())
        return;
    // A half-duplex device: a reply never overtakes the one still on the line.
    auto shift = Clock::duration::zero();
    if (!m_outgoing.empty()) {
        // With pacing, the first byte of the next reply waits at least one byte time after the
        // last byte in the queue.
        const Clock::time_point earliest =
            m_outgoing.back().at + (timing.Paced() ? timing.ByteTime() : LineTiming::Duration::zero());
        // Suppose the last queued byte is at arrival + 10 ms, the byte time is 1 ms and the plan's
        // first moment is 4 ms. The shift is then 7 ms, and every moment of the plan moves by it.
        shift = std::max(shift, std::chrono::duration_cast<Clock::duration>(earliest - (arrival + moments.front())));
    }
    if (plan.hangUp) {
        // The hang-up is a marker in the queue, so the bytes queued before it still go out before
        // the line closes.
        m_outgoing.push_back({arrival + moments.front() + shift, 0, true});
        return;
    }
    if (plan.chatter) {
        // A new chatter replaces any chatter already running, and the plan's reply bytes are not
        // queued.
        m_chatter = Chatter{arrival + moments.front() + shift,
                            std::chrono::duration_cast<Clock::duration>(timing.ChatterInterval(plan))};
        return;
    }
    for (size_t i = 0; i < moments.size(); ++i)
        m_outgoing.push_back({arrival + moments[i] + shift, plan.reply[static_cast<qsizetype>(i)], false});
}

void SimulatedLine::SendDueBytes(Clock::time_point now)
{
    QByteArray due;
    // Every byte already due goes out in one write, so a thread that woke late catches up in one
    // step.
    while (!m_outgoing.empty() && m_outgoing.front().at <= now) {
        if (m_outgoing.front().hangUp) {
            m_pty->Write(due);
            CloseLine();
            return;
        }
        due.append(m_outgoing.front().byte);
        m_outgoing.pop_front();
    }
    if (!due.isEmpty() && !m_pty->Write(due))
        qCWarning(lcDevsim) << "could not write the reply to the line";
}

void SimulatedLine::SendChatter(Clock::time_point now)
{
    if (!m_chatter || now < m_chatter->next)
        return;
    bool chattering = false;
    {
        std::lock_guard lock(m_engineMutex);
        chattering = m_engine->IsChattering();
    }
    // Chatter stops when the engine stops chattering or the line has closed.
    if (!chattering || !m_pty->IsOpen()) {
        qCDebug(lcDevsim) << "chatter ends after" << m_chatter->sent << "bytes";
        m_chatter.reset();
        return;
    }
    // One byte at a time: a thread that woke late sends the next byte at once, not a burst.
    m_chatter->next = std::max(m_chatter->next + m_chatter->interval, now);
    if (!m_pty->Write(QByteArray(1, DeviceEngine::NoiseByte(m_chatter->sent++))))
        qCWarning(lcDevsim) << "could not write the chatter to the line";
}

void SimulatedLine::DropStaleRequest(Clock::time_point now)
{
    // If the last byte arrived at t and nothing has come since, the half request is discarded at t
    // + 20 ms.
    if (!m_partialRequest || now < m_lastInput + kIdleReset)
        return;
    std::lock_guard lock(m_engineMutex);
    m_engine->DiscardPartialRequest();
    m_partialRequest = false;
}
