/*
 * Declares the Vesk Modbus devices: three relay variants and a converter. Each is a register table
 * plus the write that commits its settings, and a family object is built from the chosen
 * declaration. The family records every request it handles. A commit write is logged with its
 * position and left unanswered, and InitialiseMemory clears the record.
 */
#include "VeskFamily.h"

#include "DevsimLog.h"
#include "ModbusPersonality.h"

#include <QStringList>

#include <algorithm>

namespace {

// This is Modbus function code 6, write single register.
constexpr uint8_t kWriteSingle = 6;

// The relay's settings in the order of its register maps: sensor type, power-up delay
// (ms), upper and lower alarm (tenths of ℃), alarm delay, alarm cancel delay (ms), alarm
// mode, hysteresis (tenths of ℃), relay mode, wiring.
constexpr uint32_t kRelaySensorPt100 = 1;
constexpr uint32_t kRelaySettings[] = {2000, 800, 200, 1000, 1000, 2, 20, 1, 3};

// Lays the settings out one per register from First on. RelaySettingsFrom<10>() puts the power-up
// delay 2000 at 10 and the wiring 3 at 18.
template <uint16_t First>
constexpr std::array<RegisterDeclaration, std::size(kRelaySettings)> RelaySettingsFrom()
{
    std::array<RegisterDeclaration, std::size(kRelaySettings)> rows{};
    for (uint16_t i = 0; i < std::size(kRelaySettings); ++i)
        rows[i] = {static_cast<uint16_t>(First + i), 1, kKept, kRelaySettings[i]};
    return rows;
}

// Version words and date (year, month, day) of the information registers.
constexpr std::array<RegisterDeclaration, 6> kGeneralInformation{{
    {0x402, 1, kInputRegister, 2},    // version words: (101 × 2 + 10 × 3) / 100 = 2.32
    {0x403, 1, kInputRegister, 3},
    {0x404, 1, kInputRegister, 0},
    {0x405, 1, kInputRegister, 2024},
    {0x406, 1, kInputRegister, 5},
    {0x407, 1, kInputRegister, 20},
}};
constexpr std::array<RegisterDeclaration, 4> kKestraInformation{{
    {0x502, 1, kInputRegister, 215},  // version 2.15
    {0x503, 1, kInputRegister, 2024},
    {0x504, 1, kInputRegister, 9},
    {0x505, 1, kInputRegister, 12},
}};
constexpr std::array<RegisterDeclaration, 1> kSensorType{{{9, 1, kKept, kRelaySensorPt100}}};

// The general and Kestra relays keep the sensor type at 9, just before their settings at 10 to 18.
// The Gorn relay has its settings at 32 to 40 and no sensor-type register.
constexpr auto kGeneralRelay = JoinRows(JoinRows(kSensorType, RelaySettingsFrom<10>()), kGeneralInformation);
constexpr auto kKestraRelay = JoinRows(JoinRows(kSensorType, RelaySettingsFrom<10>()), kKestraInformation);
constexpr auto kGornRelay = JoinRows(RelaySettingsFrom<32>(), kGeneralInformation);

// The relays commit with a write to 0x201, the converter with a write to 0x200.
constexpr CommandDeclaration kRelayClosing[] = {{kWriteSingle, 0x201, 0x201, Meaning::Commit}};

constexpr RegisterDeclaration kConverter[] = {
    {20, 1, kKept, 5},                // input type: 4-20 mA
    {21, 1, kKept, 40},               // lower input limit × 10
    {22, 1, kKept, 200},              // upper input limit × 10
    {23, 1, kKept, 1},                // output type: 0-10 V
    {0x402, 1, kInputRegister, 120},  // version 1.20
    {0x403, 1, kInputRegister, 2024},
    {0x404, 1, kInputRegister, 6},
    {0x405, 1, kInputRegister, 3},
};
constexpr CommandDeclaration kConverterClosing[] = {{kWriteSingle, 0x200, 0x200, Meaning::Commit}};

constexpr FamilyDeclaration kGeneralRelayDeclaration{u"vesk-relay", ModbusPersonality::kRegisterProtocol, kGeneralRelay,
                                                     kRelayClosing, {}};
constexpr FamilyDeclaration kKestraRelayDeclaration{u"vesk-relay (Kestra)", ModbusPersonality::kRegisterProtocol,
                                                    kKestraRelay, kRelayClosing, {}};
// The Gorn relay declares no commit command.
constexpr FamilyDeclaration kGornRelayDeclaration{u"vesk-relay (Gorn)", ModbusPersonality::kRegisterProtocol, kGornRelay,
                                                  {}, {}};
constexpr FamilyDeclaration kConverterDeclaration{u"vesk-converter", ModbusPersonality::kRegisterProtocol, kConverter,
                                                  kConverterClosing, {}};

struct NamedVariant {
    const char16_t* name;
    VeskFamily::RelayVariant variant;
    const FamilyDeclaration* declaration;
};

// The order of this table is the order in which RelayVariantNames lists the variants.
constexpr NamedVariant kVariants[] = {
    {u"general", VeskFamily::RelayVariant::General, &kGeneralRelayDeclaration},
    {u"Gorn", VeskFamily::RelayVariant::Gorn, &kGornRelayDeclaration},
    {u"Kestra", VeskFamily::RelayVariant::Kestra, &kKestraRelayDeclaration},
};

} // namespace

std::optional<VeskFamily::RelayVariant> VeskFamily::RelayVariantNamed(const QString& name)
{
    for (const NamedVariant& named : kVariants) {
        // The comparison is exact and case-sensitive, so "gorn" finds nothing.
        if (name == QStringView(named.name))
            return named.variant;
    }
    return std::nullopt;
}

QString VeskFamily::RelayVariantNames()
{
    QStringList names;
    for (const NamedVariant& named : kVariants)
        names << QString::fromUtf16(named.name);
    return names.join(QStringLiteral(", "));
}

std::unique_ptr<VeskFamily> VeskFamily::Relay(RelayVariant variant)
{
    // The variant is looked up by its enum value through the projection on NamedVariant::variant.
    const auto named = std::ranges::find(kVariants, variant, &NamedVariant::variant);
    return std::unique_ptr<VeskFamily>(new VeskFamily(*named->declaration));
}

std::unique_ptr<VeskFamily> VeskFamily::Converter()
{
    return std::unique_ptr<VeskFamily>(new VeskFamily(kConverterDeclaration));
}

VeskFamily::VeskFamily(const FamilyDeclaration& declaration) : DeclaredFamily(declaration) {}

void VeskFamily::InitialiseMemory(RegisterMemory& memory)
{
    DeclaredFamily::InitialiseMemory(memory);
    // The request record is emptied together with the memory, so the count in the log starts again
    // from zero.
    m_received.clear();
    m_closingsAt.clear();
}

DeviceAnswer VeskFamily::Handle(const DeviceFields& request, RegisterMemory& memory)
{
    // Every request is recorded before the declared handling, commits included.
    m_received.push_back(request);
    const DeviceAnswer answer = DeclaredFamily::Handle(request, memory);
    if (MeaningOf(request) != Meaning::Commit)
        return answer;
    // Stores the index of the closing request. With three requests before it the index is 3, and
    // the log reports 3 requests since power-on.
    m_closingsAt.push_back(m_received.size() - 1);
    qCInfo(lcDevsim).noquote() << QStringLiteral("%1: closing command after %2 requests since power-on; not answered")
                                      .arg(Name())
                                      .arg(m_received.size() - 1);
    // Whatever the declared handling answered, a commit gets no reply, while any memory change
    // that handling made stays in place.
    return DeviceAnswer::Silent();
}
