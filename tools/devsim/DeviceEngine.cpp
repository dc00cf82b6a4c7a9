/*
 * Cuts the received bytes into requests with the protocol personality, answers each from register
 * memory and the optional family, then spoils the reply as the current fault asks, giving the line
 * one ReplyPlan per request. Bytes stay in m_received across Receive calls until they complete a
 * request or are discarded. SetFamily resets the memory, and SetFault checks a fault before
 * keeping it. A fault with a count of replies counts down with each spoiled reply and then falls
 * back to none.
 */
#include "DeviceEngine.h"

#include "DevsimLog.h"

namespace {

constexpr char kNoise[] = {'\x00', '\xFF', '\x13', '\x7E'};

// The index restarts at 0 on each call, so every noise prefix begins with the same bytes; a count
// of 3 takes the noise bytes at indices 0, 1 and 2.
QByteArray Noise(int count)
{
    QByteArray noise;
    for (int i = 0; i < count; ++i)
        noise.append(DeviceEngine::NoiseByte(i));
    return noise;
}

QByteArray Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper();
}

// What a fault asks of the family's writes, if anything.
std::optional<DeviceFamily::WriteFault> WriteFaultOf(const FaultSettings& fault)
{
    if (fault.fault != Fault::DropWrite && fault.fault != Fault::RefuseWrite)
        return std::nullopt;
    // SetFault has already kept the parameter within 0 to 0xFFFF, so the cast to an address loses
    // nothing; drop-write gives answered true (acknowledged, not kept) and refuse-write gives
    // false.
    return DeviceFamily::WriteFault{static_cast<uint16_t>(fault.parameter), fault.fault == Fault::DropWrite};
}

} // namespace

// m_personality is declared before m_memory, so it is already set when CellBits chooses the
// memory's cell width.
DeviceEngine::DeviceEngine(std::unique_ptr<DevicePersonality> personality)
    : m_personality(std::move(personality)), m_memory(m_personality->CellBits())
{
}

DeviceEngine::~DeviceEngine() = default;

char DeviceEngine::NoiseByte(qsizetype index)
{
    return kNoise[index % qsizetype(sizeof kNoise)];
}

void DeviceEngine::SetFamily(std::unique_ptr<DeviceFamily> family)
{
    m_family = std::move(family);
    // Clearing first keeps the previous family's power-on values out of the new one; with no
    // family the memory stays cleared.
    m_memory.Clear();
    if (m_family)
        m_family->InitialiseMemory(m_memory);
}

bool DeviceEngine::SetFault(const FaultSettings& settings, QString* error)
{
    const FaultInfo& info = InfoOf(settings.fault);
    // error is written only when a check fails, so it must point somewhere whenever a fault can be
    // refused.
    if (info.damage && !m_personality->CanDamage(*info.damage)) {
        *error = QStringLiteral("a %1 reply has no place for the fault %2")
                     .arg(m_personality->Name(), QString::fromUtf16(info.name));
        return false;
    }
    // A write fault takes effect only through the family's DropsWriteAt and RefusesWriteAt, so
    // without a family nothing would apply it.
    if (WriteFaultOf(settings) && !m_family) {
        *error = QStringLiteral("the fault %1 needs a device family (--family)").arg(QString::fromUtf16(info.name));
        return false;
    }
    // For example, late with 70000 is refused because its table maximum is 60000 ms.
    if (settings.parameter < 0 || settings.parameter > info.maxParameter || settings.times < 0) {
        *error = QStringLiteral("the fault %1 takes %2 from 0 to %3 and a count of replies of 0 or more")
                     .arg(QString::fromUtf16(info.name), QString::fromUtf16(info.parameterName))
                     .arg(info.maxParameter);
        return false;
    }
    m_fault = settings;
    // Any accepted setting, even the same fault again, ends a chatter.
    m_chattering = false;
    return true;
}

std::vector<ReplyPlan> DeviceEngine::Receive(const QByteArray& bytes)
{
    // Counted before cutting, so bytes later dropped as noise are counted too.
    m_bytesReceived += bytes.size();
    if (m_keepHeard)
        m_heard += bytes;
    m_received += bytes;
    std::vector<ReplyPlan> plans;
    for (;;) {
        // The copy measures what TakeRequest removed: with 10 bytes pending, a 6-byte request
        // taken and 1 byte left, 3 bytes were dropped ahead of it.
        const QByteArray pending = m_received;
        const QByteArray request = m_personality->TakeRequest(m_received);
        // Whatever went off the front besides the request was dropped in front of it.
        const qsizetype dropped = pending.size() - m_received.size() - request.size();
        if (dropped > 0)
            qCDebug(lcDevsim).noquote() << "dropped bytes that begin no request" << Hex(pending.first(dropped));
        // An empty request means more bytes are needed; any partial request stays for the next
        // call or DiscardPartialRequest, and one chunk can complete several requests.
        if (request.isEmpty())
            return plans;
        plans.push_back(Plan(request));
    }
}

void DeviceEngine::DiscardPartialRequest()
{
    if (!m_received.isEmpty())
        qCDebug(lcDevsim).noquote() << "dropped incomplete request" << Hex(m_received);
    m_received.clear();
}

ReplyPlan DeviceEngine::Plan(const QByteArray& request)
{
    qCDebug(lcDevsim).noquote() << "request" << Hex(request);
    m_chattering = false;  // the request it was chattering over is done with
    ReplyPlan plan;
    plan.request = request;
    ++m_requests;
    // Handed over before every request, so a fault change, or a counted fault that has run out,
    // takes effect with the next request.
    if (m_family)
        m_family->SetWriteFault(WriteFaultOf(m_fault));
    plan.reply = m_personality->Answer(request, m_memory, m_family.get());
    // An unanswered request is not spoiled and uses up none of the fault's count; a hang-up or
    // chatter therefore follows only requests the device would answer.
    if (!plan.reply.isEmpty())
        ApplyFault(plan);
    if (plan.hangUp)
        qCDebug(lcDevsim) << "hang-up instead of a reply";
    else if (plan.chatter)
        qCDebug(lcDevsim) << "chatter instead of a reply, a byte every" << plan.gapMs << "ms";
    else if (plan.reply.isEmpty())
        qCDebug(lcDevsim) << "no reply";
    else
        qCDebug(lcDevsim).noquote() << "reply" << Hex(plan.reply);
    return plan;
}

void DeviceEngine::ApplyFault(ReplyPlan& plan)
{
    const FaultInfo& info = InfoOf(m_fault.fault);
    if (m_fault.fault == Fault::None)
        return;
    qCDebug(lcDevsim).noquote() << "fault" << QString::fromUtf16(info.name) << m_fault.parameter;
    // Frame damage such as bad-crc is applied here, before the switch; the faults that do not
    // damage a frame have no damage in the table.
    if (info.damage)
        m_personality->Damage(*info.damage, plan.reply);
    switch (m_fault.fault) {
    case Fault::NoReply:
        plan.reply.clear();
        break;
    case Fault::LateReply:
        plan.delayMs = m_fault.parameter;
        break;
    case Fault::LeadingNoise:
        plan.reply.prepend(Noise(m_fault.parameter));
        break;
    case Fault::ByteGaps:
        plan.gapMs = m_fault.parameter;
        break;
    case Fault::HangUp:
        plan.reply.clear();
        plan.hangUp = true;
        break;
    case Fault::Chatter:
        plan.reply.clear();
        plan.chatter = true;
        plan.gapMs = m_fault.parameter;
        m_chattering = true;
        break;
    default:
        break;  // a frame damage, done above
    }
    // A count of 0 never runs out. With a count of 2, the second spoiled reply brings it to 0 and
    // the fault becomes none; m_chattering is still left set until the next request.
    if (m_fault.times > 0 && --m_fault.times == 0)
        m_fault = FaultSettings{};
}
