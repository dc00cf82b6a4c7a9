/*
 * Answers a decoded register request through the device family first and otherwise through the
 * protocol's generic access. It also flips the reply's command byte for the echo fault and cuts
 * fixed-length frames out of the received bytes.
 */
#include "RegisterPersonality.h"

#include "DeviceFamily.h"

QByteArray RegisterPersonality::Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family)
{
    const DeviceFields fields = Decode(request);
    const DeviceAnswer answer = family ? family->Handle(fields, memory) : DeviceAnswer::Generic();
    switch (answer.kind) {
    case DeviceAnswer::Kind::Reply:
        return Encode(answer.reply);
    case DeviceAnswer::Kind::Silent:
        return {};
    case DeviceAnswer::Kind::Generic:
        break;
    }
    return AnswerGeneric(fields, memory);
}

void RegisterPersonality::Damage(FrameDamage damage, QByteArray& reply) const
{
    if (damage != FrameDamage::CommandEcho)
        return;
    // Another command with intact checks: only the echo test of the program can notice.
    reply[1] = static_cast<char>(Byte(reply, 1) ^ 0x01);
    Reseal(reply);
}

QByteArray RegisterPersonality::TakeFrame(QByteArray& received, int length, const std::function<bool(uint8_t)>& canStart,
                                          const std::function<bool(const QByteArray&)>& isValid)
{
    while (!received.isEmpty()) {
        if (!canStart(Byte(received, 0))) {
            received.remove(0, 1);
            continue;
        }
        if (received.size() < length)
            return {};
        const QByteArray frame = received.left(length);
        if (isValid(frame)) {
            received.remove(0, length);
            return frame;
        }
        // Only the start byte is dropped, so a real frame that begins inside the rejected one is
        // still found on the next pass.
        received.remove(0, 1);
    }
    return {};
}
