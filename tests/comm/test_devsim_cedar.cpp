#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "Crc16.h"
#include "DeviceEngine.h"
#include "LarchFamily.h"
#include "HandBuiltCedarFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The data bytes of the one reply to the request, or nothing when the device kept silent.
std::optional<uint32_t> Exchange(DeviceEngine& engine, const QByteArray& request)
{
    const std::vector<ReplyPlan> plans = engine.Receive(request);
    if (plans.empty() || plans.front().reply.isEmpty())
        return std::nullopt;
    const QByteArray& reply = plans.front().reply;
    EXPECT_EQ(reply[1], request[1]);
    return uint32_t(uint8_t(reply[4])) << 24 | uint32_t(uint8_t(reply[5])) << 16 | uint32_t(uint8_t(reply[6])) << 8
           | uint8_t(reply[7]);
}

struct FamilyCase {
    const char* name;
    std::function<std::unique_ptr<CedarFamily>()> make;
    uint16_t damping;  // a float register of the family, 2.0 at power-on
};

const FamilyCase kFamilies[] = {
    {"Cedar", [] { return std::make_unique<CedarFamily>(); }, 54},
    {"Larch", [] { return std::make_unique<LarchFamily>(); }, 72},
};

std::unique_ptr<DeviceEngine> EngineOf(const FamilyCase& family, ReleaseMode mode = ReleaseMode::Factory)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>(mode, 0xA5, 0x5A));
    engine->SetFamily(family.make());
    return engine;
}

CedarFamily& FamilyOf(DeviceEngine& engine)
{
    return static_cast<CedarFamily&>(*engine.Family());
}

} // namespace

TEST(DevsimCedarFamilies, WritesTakeEffectOnlyWithCommand91)
{
    for (const FamilyCase& family : kFamilies) {
        SCOPED_TRACE(family.name);
        auto engine = EngineOf(family);
        const uint32_t two = FloatBits(2.0f);
        const uint32_t five = FloatBits(5.0f);
        ASSERT_EQ(engine->Memory().Read(family.damping, 4), two);

        // A write is seen by reads at once, but the kept memory changes only on 91.
        EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(31, family.damping, five)), five);
        EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, family.damping, 0)), five);
        EXPECT_EQ(engine->Memory().Read(family.damping, 4), two);

        EXPECT_TRUE(Exchange(*engine, HandBuiltCedarFrame(92, 0, 0)).has_value());
        EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, family.damping, 0)), two);
        EXPECT_TRUE(FamilyOf(*engine).Pending().empty());

        Exchange(*engine, HandBuiltCedarFrame(31, family.damping, five));
        EXPECT_TRUE(Exchange(*engine, HandBuiltCedarFrame(91, 0, 0)).has_value());
        EXPECT_EQ(engine->Memory().Read(family.damping, 4), five);
        EXPECT_TRUE(FamilyOf(*engine).Pending().empty());
    }
}

namespace {

// Registers that overlap, as no real map has them, to see the pending copy byte by byte:
// a word at 6 and its two bytes, and the PV unit byte.
constexpr RegisterDeclaration kOverlapping[] = {
    {6, 1, Access::ReadWrite, 0x00},
    {7, 1, Access::ReadWrite, 0x69},
    {6, 2, Access::ReadWrite, 0x0069},
    {107, 1, Access::ReadWrite, 32},
};
constexpr FamilyDeclaration kOverlappingDeclaration{u"overlapping", CedarPersonality::kRegisterProtocol, kOverlapping,
                                                    CedarFamily::kTransmitterCommands, {}};

class OverlappingCedar : public CedarFamily {
public:
    OverlappingCedar() : CedarFamily(kOverlappingDeclaration, {154}) {}
};

} // namespace

TEST(DevsimCedarFamilies, PendingZerosAndPartialWidthsAreKept)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>());
    engine->SetFamily(std::make_unique<OverlappingCedar>());
    // Writing 0 over the PV unit ℃ (32) must read 0, not the kept 32.
    Exchange(*engine, HandBuiltCedarFrame(11, 107, 0x00000000));
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(12, 107, 0)), 0u);
    // A byte written into a word: the word reads the new byte next to the kept one.
    Exchange(*engine, HandBuiltCedarFrame(11, 7, 0x07000000));
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(22, 6, 0)), uint32_t(0x0007) << 16);  // 105 = 0x0069 -> 0x0007
    Exchange(*engine, HandBuiltCedarFrame(11, 6, 0x01000000));
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(22, 6, 0)), uint32_t(0x0107) << 16);
    Exchange(*engine, HandBuiltCedarFrame(91, 0, 0));
    EXPECT_EQ(engine->Memory().Read(107, 1), 0u);
    EXPECT_EQ(engine->Memory().Read(6, 2), 0x0107u);
}

TEST(DevsimCedarFamilies, RequestsFramedForAnotherModeAreIgnored)
{
    auto engine = EngineOf(kFamilies[1], ReleaseMode::User);
    EXPECT_FALSE(Exchange(*engine, HandBuiltCedarFrame(31, 72, FloatBits(9.0f))).has_value());
    EXPECT_TRUE(FamilyOf(*engine).Pending().empty());
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, 72, 0, 0xA5, 0x5A)), FloatBits(2.0f));
}

TEST(DevsimCedarFamilies, LarchMeasuresTheInputOfTheCategorySwitchedTo)
{
    // A command row answers before the register map: a read of 208 is a measurement of the
    // input in the category the page has switched to and committed, one live value each.
    auto engine = EngineOf(kFamilies[1]);
    auto& larch = static_cast<LarchFamily&>(*engine->Family());
    ASSERT_TRUE(larch.SetLiveValue(u"measured-1k", FloatBits(0.97f)));
    struct Case {
        uint32_t category;
        uint32_t range;
        uint32_t measured;
    };
    const Case cases[] = {
        {0, 0, FloatBits(1.0012f)}, {1, 0, FloatBits(0.9987f)}, {2, 1, FloatBits(0.9987f)},
        {3, 0, FloatBits(1.0021f)}, {3, 1, FloatBits(0.97f)},    {9, 0, FloatBits(0.0f)},
    };
    for (const Case& c : cases) {
        Exchange(*engine, HandBuiltCedarFrame(11, 2, c.category << 24));
        Exchange(*engine, HandBuiltCedarFrame(11, 3, c.range << 24));
        Exchange(*engine, HandBuiltCedarFrame(91, 0, 0));
        EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, 208, 0)), c.measured) << c.category << "/" << c.range;
    }
    EXPECT_FALSE(Exchange(*engine, HandBuiltCedarFrame(31, 208, FloatBits(1.0f))).has_value())
        << "a measurement is not written";
}

// A switch of the input category counts once it is committed: until then the device
// measures as before.
TEST(DevsimCedarFamilies, LarchMeasuresByTheCommittedCategory)
{
    auto engine = EngineOf(kFamilies[1]);
    Exchange(*engine, HandBuiltCedarFrame(11, 2, 1u << 24));
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, 208, 0)), FloatBits(1.0012f)) << "still the resistance";
    Exchange(*engine, HandBuiltCedarFrame(91, 0, 0));
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, 208, 0)), FloatBits(0.9987f)) << "now the millivolts";
}
