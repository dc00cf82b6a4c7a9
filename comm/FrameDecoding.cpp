/*
 * Turns the raw bytes of one transfer into text for display: a summary of the fields a frame
 * carries, and a list of events for whatever is wrong with it. Each Decode function takes the
 * bytes and the request they answer; an empty request means the bytes are themselves a request.
 * Cedar and Regular replies are located by the header/trailer scan the parsers use, and Modbus
 * frames are checked by length and CRC. Multimeter replies are shown as text, with the reading
 * found in them. Every label and event comes through Tr, in English and Chinese.
 */
#include "FrameDecoding.h"

#include "CedarFrame.h"
#include "Crc16.h"
#include "Language.h"
#include "MeterFrame.h"
#include "ModbusFrame.h"
#include "RegularFrame.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {
constexpr uint8_t kHeader = 0xAA;
constexpr uint8_t kTrailer = 0x55;
constexpr int kCedarComplementOffset = 9;
constexpr int kModbusShortestReply = 5; // an exception reply
// Slave, function, count and two CRC bytes surround the values, so a read reply of n values is 2n
// + 5 bytes.
constexpr int kModbusReadReplyOverhead = 5;
constexpr uint8_t kModbusExceptionBit = 0x80;
constexpr int kValuesListed = 8; // of a Modbus read reply; the bytes column holds them all

uint8_t At(const QByteArray& bytes, qsizetype i)
{
    return static_cast<uint8_t>(bytes[i]);
}

quint16 Word(const QByteArray& bytes, qsizetype i)
{
    // Big-endian: the bytes 0x12 0x34 give 0x1234.
    return static_cast<quint16>(At(bytes, i) * 256 + At(bytes, i + 1));
}

QString Hex2(unsigned value)
{
    // Only the low byte is shown, as two upper-case hex digits.
    return QString::asprintf("%02X", value & 0xFF);
}

QString Hex4(unsigned value)
{
    return QString::asprintf("0x%04X", value & 0xFFFF);
}

// "52 (0x0034)": registers and addresses are read in both ways.
QString Address(unsigned value)
{
    return QString::number(value) + " (" + Hex4(value) + ')';
}

QString Field(const char* english, const char* chinese, const QString& value)
{
    return Tr(english, chinese) + ' ' + value;
}

QString Joined(const QStringList& fields)
{
    return fields.join(QStringLiteral(", "));
}

// Where the first frame of this size from header to trailer starts, scanning as the parsers
// do; nullopt when there is none.
std::optional<qsizetype> FramedAt(const QByteArray& bytes, int size)
{
    // Checks only the end bytes, not the CRC or complements, so a damaged frame is still decoded
    // and its faults are listed as events. With size 20 and 25 bytes, starts 0 to 5 are tried.
    for (qsizetype start = 0; start + size <= bytes.size(); ++start) {
        if (At(bytes, start) == kHeader && At(bytes, start + size - 1) == kTrailer)
            return start;
    }
    return std::nullopt;
}

// The events of bytes with no frame of this size in them: cut short, or none at all.
QString NoFrameEvent(const QByteArray& bytes, int size)
{
    // Example: 12 bytes against a 20-byte frame give "Incomplete frame: 12 of 20 bytes".
    if (bytes.size() < size)
        return Tr("Incomplete frame: %1 of %2 bytes", "帧不完整：%1/%2 字节").arg(bytes.size()).arg(size);
    return Tr("No frame in the bytes", "字节中无完整帧");
}

// Bytes around the frame that the parser skipped.
void NoteSkipped(FrameDecoding& decoding, qsizetype before, qsizetype after)
{
    if (before > 0)
        decoding.events << Tr("Noise: %1 bytes before the frame", "干扰：帧前 %1 字节").arg(before);
    if (after > 0)
        decoding.events << Tr("%1 bytes after the frame", "帧后多余 %1 字节").arg(after);
}

QString WrongEcho(unsigned received, unsigned requested)
{
    return Tr("Wrong echo: command %1, request %2", "回送错误：命令 %1，请求为 %2").arg(received).arg(requested);
}

QString CrcMismatch(unsigned receivedLow, unsigned receivedHigh, uint16_t computed)
{
    return Tr("CRC mismatch: received %1 %2, computed %3 %4", "CRC 校验错误：收到 %1 %2，应为 %3 %4")
        .arg(Hex2(receivedLow), Hex2(receivedHigh), Hex2(computed), Hex2(computed >> 8));
}

// ---- Cedar ----

bool IsCedarRead(uint8_t command)
{
    return command == 12 || command == 22 || command == 32;
}

// The value of the data bytes as the command's transaction reads or writes it. A read
// request carries whatever data the previous request had: those are shown as bytes.
QString CedarValue(uint8_t command, bool request, const QByteArray& frame, qsizetype start)
{
    const qsizetype data = start + 4;
    // A read request maps to 0 and falls to the default, so its stale data is shown as raw bytes;
    // a read reply and every write show their typed value.
    switch (request && IsCedarRead(command) ? 0 : command) {
    case 11:
    case 12:
        return Field("value", "数值", QString::asprintf("0x%02X (%u)", At(frame, data), At(frame, data)));
    case 21:
    case 22:
        return Field("value", "数值", QString::asprintf("0x%04X (%u)", Word(frame, data), Word(frame, data)));
    case 31:
    case 32:
    case 57: {
        // The four data bytes form one big-endian 32-bit value, also shown as the float with those
        // bits: 3F 80 00 00 gives 0x3F800000, float 1.
        const quint32 dword = quint32(Word(frame, data)) << 16 | Word(frame, data + 2);
        return Field("value", "数值",
                     QString::asprintf("0x%08X (%u; ", dword, dword) + Tr("float", "浮点") +
                         QString::asprintf(" %.7g)", std::bit_cast<float>(dword)));
    }
    default:
        return Field("data", "数据", frame.mid(data, 4).toHex(' ').toUpper());
    }
}

std::optional<int> FirstComplementMismatch(const QByteArray& frame, qsizetype start)
{
    // Returns the index of the complement byte at fault: a mismatch between bytes 3 and 12 gives
    // 12.
    for (int i = 1; i <= kCedarComplementOffset; ++i) {
        if (At(frame, start + i) != static_cast<uint8_t>(~At(frame, start + i + kCedarComplementOffset)))
            return i + kCedarComplementOffset;
    }
    return std::nullopt;
}

void CheckCedarEcho(FrameDecoding& decoding, const QByteArray& reply, qsizetype start, const QByteArray& request)
{
    // Without the whole request there is nothing to compare against, so no echo event is raised.
    if (request.size() != kCedarFrameSize)
        return;
    const uint8_t command = At(reply, start + 1);
    const uint8_t asked = At(request, 1);
    if (command != asked) {
        decoding.events << WrongEcho(command, asked);
        return;
    }
    const bool write = asked == 11 || asked == 21 || asked == 31;
    // A write reply must repeat bytes 1..7 (command, address, data) of the request; a read reply
    // need only repeat the command.
    if (write && reply.mid(start + 1, 7) != request.mid(1, 7))
        decoding.events << Tr("Wrong echo: address or data differ from the request", "回送错误：地址或数据与请求不同");
}
} // namespace

FrameDecoding DecodeCedarFrame(const QByteArray& frame, const QByteArray& request)
{
    FrameDecoding decoding;
    const bool reply = !request.isEmpty();
    // A request may carry the model's password bytes instead of header and trailer.
    const std::optional<qsizetype> found =
        reply ? FramedAt(frame, kCedarFrameSize)
              : (frame.size() == kCedarFrameSize ? std::optional<qsizetype>(0) : std::nullopt);
    if (!found) {
        decoding.events << NoFrameEvent(frame, kCedarFrameSize);
        return decoding;
    }
    const qsizetype start = *found;
    const uint8_t command = At(frame, start + 1);
    // When the full request is known, the data of a reply are typed by the command that was asked,
    // not by the command byte received.
    const uint8_t valueCommand = reply && request.size() == kCedarFrameSize ? At(request, 1) : command;
    QStringList fields{Field("command", "命令", QString::number(command)),
                       Field("address", "地址", Address(Word(frame, start + 2))),
                       CedarValue(valueCommand, !reply, frame, start)};
    const uint16_t crc = Crc16(frame, static_cast<int>(start + 1), static_cast<int>(start + 7));
    const bool crcGood = At(frame, start + 8) == (crc & 0xFF) && At(frame, start + 9) == (crc >> 8);
    // The CRC and complement results are independent, so both faults can be listed for one frame.
    const std::optional<int> complementBad = FirstComplementMismatch(frame, start);
    if (crcGood)
        fields << Tr("CRC ok", "CRC 正确");
    else
        decoding.events << CrcMismatch(At(frame, start + 8), At(frame, start + 9), crc);
    if (!complementBad)
        fields << Tr("complement ok", "反码正确");
    else
        decoding.events << Tr("Complement mismatch at byte %1", "反码错误：第 %1 字节").arg(*complementBad);
    // Shown only for requests, and only when either end byte differs from 0xAA/0x55.
    if (!reply && (At(frame, 0) != kHeader || At(frame, kCedarFrameSize - 1) != kTrailer))
        fields << Field("password", "密码", Hex2(At(frame, 0)) + ' ' + Hex2(At(frame, kCedarFrameSize - 1)));
    decoding.summary = Joined(fields);
    if (reply) {
        // Bytes before the found start count as noise and bytes after it as extra; both checks
        // apply to replies only.
        NoteSkipped(decoding, start, frame.size() - start - kCedarFrameSize);
        CheckCedarEcho(decoding, frame, start, request);
    }
    return decoding;
}

// ---- Regular ----

FrameDecoding DecodeRegularFrame(const QByteArray& frame, const QByteArray& request)
{
    FrameDecoding decoding;
    // Used for requests and replies alike, unlike the Cedar decoder.
    const std::optional<qsizetype> found = FramedAt(frame, kRegularFrameSize);
    if (!found) {
        decoding.events << NoFrameEvent(frame, kRegularFrameSize);
        return decoding;
    }
    const qsizetype start = *found;
    const uint8_t command = At(frame, start + 1);
    const quint16 data = Word(frame, start + 4);
    decoding.summary = Joined({Field("command", "命令", QString::number(command)),
                               Field("address", "地址", Address(Word(frame, start + 2))),
                               Field("data", "数据", QString::asprintf("0x%04X (%u)", data, data))});
    NoteSkipped(decoding, start, frame.size() - start - kRegularFrameSize);
    // The only echo check here is on the command byte, and only when the whole request is known.
    if (request.size() == kRegularFrameSize && command != At(request, 1))
        decoding.events << WrongEcho(command, At(request, 1));
    return decoding;
}

// ---- Modbus ----

namespace {
bool ModbusCrcGood(const QByteArray& frame, FrameDecoding& decoding)
{
    // The CRC covers every byte but the last two, which must hold it low byte first.
    const qsizetype last = frame.size() - 1;
    const uint16_t crc = Crc16(frame, 0, static_cast<int>(last - 2));
    if (At(frame, last - 1) == (crc & 0xFF) && At(frame, last) == (crc >> 8))
        return true;
    decoding.events << CrcMismatch(At(frame, last - 1), At(frame, last), crc);
    return false;
}

// How long the frame should be: a request, or the reply the request implies.
int ExpectedModbusLength(const QByteArray& request)
{
    // With no full request to go by, the length of a request is expected; this is the case when a
    // request is decoded.
    if (request.size() != kModbusRequestSize)
        return kModbusRequestSize;
    // Only byte 5, the low byte of the register count, is used: a request for 3 registers expects
    // 2 * 3 + 5 = 11 bytes, and any other function expects a reply of request size.
    return IsModbusRead(At(request, 1)) ? 2 * At(request, 5) + kModbusReadReplyOverhead : kModbusRequestSize;
}

QString ModbusReadValues(const QByteArray& frame, int count)
{
    QStringList values;
    // At most eight values are listed; with count 10, eight values are listed and then an
    // ellipsis.
    for (int i = 0; i < std::min(count, kValuesListed); ++i)
        values << Hex4(Word(frame, 3 + 2 * i));
    if (count > kValuesListed)
        values << QStringLiteral("…");
    return Field("values", "数值", values.join(' '));
}

void DecodeModbusReply(FrameDecoding& decoding, QStringList& fields, const QByteArray& frame, const QByteArray& request)
{
    const uint8_t function = At(frame, 1);
    // An exception reply sets the high bit of the function: function 0x83 with byte 2 = 2 is
    // reported as function 3, code 2, and nothing further is decoded.
    if (function & kModbusExceptionBit) {
        decoding.events << Tr("Exception reply: function %1, code %2", "异常应答：功能码 %1，异常码 %2")
                               .arg(function & ~kModbusExceptionBit)
                               .arg(At(frame, 2));
        return;
    }
    const bool requestKnown = request.size() == kModbusRequestSize;
    if (requestKnown && (At(frame, 0) != At(request, 0) || function != At(request, 1)))
        decoding.events << Tr("Wrong echo: slave %1 function %2, request slave %3 function %4",
                              "回送错误：从站 %1 功能码 %2，请求为从站 %3 功能码 %4")
                               .arg(At(frame, 0))
                               .arg(function)
                               .arg(At(request, 0))
                               .arg(At(request, 1));
    // A write reply repeats the register and value in bytes 2..5, so they are compared with the
    // request.
    if (!IsModbusRead(function)) {
        fields << Field("register", "寄存器", Address(Word(frame, 2))) << Field("value", "数值", Hex4(Word(frame, 4)));
        if (requestKnown && frame.mid(2, 4) != request.mid(2, 4))
            decoding.events << Tr("Wrong echo: register or value differ from the request",
                                  "回送错误：寄存器或数值与请求不同");
        return;
    }
    // Byte 2 is taken as the number of 16-bit values, not as a byte count.
    const int count = At(frame, 2);
    fields << Field("count", "数量", QString::number(count));
    // Checked before any value is read, so the value loop never reads past the frame.
    if (frame.size() != 2 * count + kModbusReadReplyOverhead) {
        decoding.events << Tr("Length %1 does not fit count %2", "长度 %1 与数量 %2 不符").arg(frame.size()).arg(count);
        return;
    }
    fields << ModbusReadValues(frame, count);
    if (requestKnown && count != At(request, 5))
        decoding.events
            << Tr("Register count %1, request %2", "寄存器数量 %1，请求为 %2").arg(count).arg(At(request, 5));
}
} // namespace

FrameDecoding DecodeModbusFrame(const QByteArray& frame, const QByteArray& request)
{
    FrameDecoding decoding;
    const bool reply = !request.isEmpty();
    // A reply may be as short as an exception reply; a request must be full size.
    const int shortest = reply ? kModbusShortestReply : kModbusRequestSize;
    if (frame.size() < shortest) {
        // For a request, ExpectedModbusLength gives the request size; for a reply, it gives the
        // length the request implies.
        decoding.events << NoFrameEvent(frame, ExpectedModbusLength(request));
        return decoding;
    }
    QStringList fields{Field("slave", "从站", QString::number(At(frame, 0))),
                       Field("function", "功能码", QString::number(At(frame, 1)))};
    // Checked before the fields are decoded, so a CRC event comes first in the list.
    const bool crcGood = ModbusCrcGood(frame, decoding);
    if (reply) {
        DecodeModbusReply(decoding, fields, frame, request);
    } else if (IsModbusRead(At(frame, 1))) {
        fields << Field("register", "寄存器", Address(Word(frame, 2)))
               << Field("count", "数量", QString::number(Word(frame, 4)));
    } else {
        fields << Field("register", "寄存器", Address(Word(frame, 2)))
               << Field("value", "数值", QString::asprintf("0x%04X (%u)", Word(frame, 4), Word(frame, 4)));
    }
    // "CRC ok" goes last, after the decoded fields.
    if (crcGood)
        fields << Tr("CRC ok", "CRC 正确");
    decoding.summary = Joined(fields);
    return decoding;
}

// ---- Multimeter ----

FrameDecoding DecodeMeterFrame(const QByteArray& frame, const QByteArray& request)
{
    FrameDecoding decoding;
    QString text = QString::fromLatin1(frame);
    // Escaping CR and LF keeps the summary on one line.
    text.replace('\r', QStringLiteral("\\r")).replace('\n', QStringLiteral("\\n"));
    decoding.summary = text;
    // A request to the meter is only shown as text.
    if (request.isEmpty())
        return decoding;
    QString reading;
    // Only a reply is searched for a reading; when one is found, it is appended as a number with
    // up to nine significant digits.
    if (!ParseMeterReply(frame, reading))
        decoding.events << Tr("No reading in the reply", "应答中无读数");
    else
        decoding.summary += QStringLiteral(" = %1").arg(MeterReadingValue(reading), 0, 'g', 9);
    return decoding;
}
