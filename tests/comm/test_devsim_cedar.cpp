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

TEST(DevsimCedarFamilies, PendingZerosAndPartialWidthsAreKept)
{
    auto engine = EngineOf(kFamilies[0]);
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

TEST(DevsimCedarFamilies, AFamilyCommandAnswersBeforeTheGenericAccess)
{
    // How a calibration action plugs in: its handler answers and may stage values.
    class CalibratingCedar : public CedarFamily {
    public:
        CalibratingCedar()
        {
            SetCommand(55, [this](const DeviceFields& request, RegisterMemory&) {
                Stage(200, 4, FloatBits(300.1f));
                return DeviceAnswer::Reply(request);
            });
        }
    };
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>());
    engine->SetFamily(std::make_unique<CalibratingCedar>());
    EXPECT_TRUE(Exchange(*engine, HandBuiltCedarFrame(55, 0, 0)).has_value());
    EXPECT_EQ(Exchange(*engine, HandBuiltCedarFrame(32, 200, 0)), FloatBits(300.1f));
    EXPECT_EQ(engine->Memory().Read(200, 4), 0u);
}
