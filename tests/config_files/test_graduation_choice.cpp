/*
 * Tests GraduationChoice, which selects groups by an exact proType match. Names collects entries
 * from every matching group in list order. FirstGroup, WithCode, Named and At search only the
 * first matching group. With no kind given, only the list's first group is used.
 */
#include "GraduationChoice.h"

#include <gtest/gtest.h>

namespace {

// Two groups of the kind "TC" around one of "RTD".
const QList<GraduationGroup> kGroups = {
    {QStringLiteral("TC"), 2,
     {{.inputTypeCode = 1, .strDisplay = "K"}, {.inputTypeCode = 0, .strDisplay = "K2"},
      {.inputTypeCode = 3, .strDisplay = "K"}}},
    {QStringLiteral("RTD"), 1, {{.inputTypeCode = 1, .strDisplay = "Pt100"}}},
    {QStringLiteral("TC"), 2, {{.inputTypeCode = 2, .strDisplay = "J"}}},
};

} // namespace

TEST(GraduationChoice, ListsEveryGroupOfTheKindAndLooksUpInTheFirst)
{
    const GraduationChoice tc(kGroups, QStringLiteral("TC"));
    EXPECT_EQ(tc.FirstGroup(), &kGroups[0]);
    // K, K2 and K come from group 0 and J from group 2; the RTD group in between is skipped.
    EXPECT_EQ(tc.Names(), (QStringList{"K", "K2", "K", "J"}));
    EXPECT_EQ(tc.WithCode(1), &kGroups[0].entries[0]);
    EXPECT_EQ(tc.Named(QStringLiteral("K")), &kGroups[0].entries[0]) << "the first match counts";
    EXPECT_EQ(tc.Named(QStringLiteral("K2")), &kGroups[0].entries[1]);
    // Indexes within the first group only, so index 3 is null even though Names has four items.
    EXPECT_EQ(tc.At(2), &kGroups[0].entries[2]);
    // Listed, but in a later group: no record.
    EXPECT_EQ(tc.WithCode(2), nullptr);
    EXPECT_EQ(tc.Named(QStringLiteral("J")), nullptr);
    EXPECT_EQ(tc.At(3), nullptr);
    EXPECT_EQ(tc.At(-1), nullptr);
}

TEST(GraduationChoice, KindsCompareExactlyAndNoKindIsTheFirstGroupAlone)
{
    // "tc" does not equal "TC", so no group matches and every lookup is empty or null.
    const GraduationChoice lowerCase(kGroups, QStringLiteral("tc"));
    EXPECT_EQ(lowerCase.FirstGroup(), nullptr);
    EXPECT_TRUE(lowerCase.Names().isEmpty());
    EXPECT_EQ(lowerCase.At(0), nullptr);
    EXPECT_EQ(lowerCase.WithCode(1), nullptr);

    const GraduationChoice anyKind(kGroups, std::nullopt);
    EXPECT_EQ(anyKind.FirstGroup(), &kGroups[0]);
    // Without a kind, group 0 is used alone, giving three names.
    EXPECT_EQ(anyKind.Names(), (QStringList{"K", "K2", "K"}));
    EXPECT_EQ(anyKind.WithCode(3), &kGroups[0].entries[2]);

    const QList<GraduationGroup> none;
    EXPECT_TRUE(GraduationChoice(none, std::nullopt).Names().isEmpty());
    EXPECT_EQ(GraduationChoice(none, std::nullopt).Named(QStringLiteral("K")), nullptr);
}
