/*
 * Tests ReadGraduationXml. Each top-level SMapleZorv, SCedar or VeskVMA element appends its groups
 * to its own list. A group carries proType, proTypeCode and entries with display text, unit,
 * limits, errors and three integer tables. Values an entry or group leaves out carry over from the
 * one read before, even across families, but tables never do. A refused file returns false and
 * keeps the groups that were appended before the failure.
 */
#include "ConfigFileFixture.h"
#include "GraduationXmlReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds one output list per family, in the reader's argument order.
struct GraduationFile {
    QTemporaryDir dir;
    QList<GraduationGroup> maple, cedar, vesk;
    bool Read(const QString& xml)
    {
        const QString path = dir.path() + QStringLiteral("/GraduationXml.xml");
        WriteAnsiFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n") + xml);
        return ReadGraduationXml(path, maple, cedar, vesk);
    }
};

// Builds an expected table. Inside EXPECT_EQ a bare braced list would be split at its commas into
// extra macro arguments.
QList<int> Ints(std::initializer_list<int> values)
{
    return QList<int>(values);
}

} // namespace

TEST(GraduationXml, ReadsFamiliesGroupsEntriesAndTables)
{
    GraduationFile file;
    // The two SMapleZorv elements around VeskVMA both add to maple. The extra and bogus attributes
    // and the unknown child elements are ignored.
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<SMapleZorv>
  <RTD proType="RTD" proTypeCode="1" extra="x">
    <Pt100 strDisplay="Pt100 (-200@To@850@degree@)" unit="@degree@" inputTypeCode="3" type="Pt100" max="850.123456789"
           min="-200" rangeMin="10.1" absoluteError="0.2" relativeError="0.001" cJCError="1.5" interCoef="2" bogus="1">
      <cjcTable><a>-5</a></cjcTable>
      <table><a>100</a><b> 200 </b><c>abc</c><d></d></table>
      <invTable/>
    </Pt100>
  </RTD>
</SMapleZorv>
<VeskVMA>
  <In proType="VMA" proTypeCode="7"/>
</VeskVMA>
<SMapleZorv>
  <TC proType="TC" proTypeCode="2"/>
</SMapleZorv>)xml")));
    ASSERT_EQ(file.maple.size(), 2);
    EXPECT_TRUE(file.cedar.isEmpty());
    ASSERT_EQ(file.vesk.size(), 1);
    EXPECT_EQ(file.vesk[0].proTypeCode, 7);
    EXPECT_EQ(file.maple[1].proType, QStringLiteral("TC"));
    EXPECT_TRUE(file.maple[1].entries.isEmpty());

    const GraduationGroup& rtd = file.maple[0];
    EXPECT_EQ(rtd.proType, QStringLiteral("RTD"));
    EXPECT_EQ(rtd.proTypeCode, 1);
    ASSERT_EQ(rtd.entries.size(), 1);
    const GraduationRecord& pt100 = rtd.entries[0];
    // The @To@ and @degree@ markers in the file are replaced by the characters shown in both
    // strDisplay and unit.
    EXPECT_EQ(pt100.strDisplay, QStringLiteral("Pt100 (-200～850℃)"));
    EXPECT_EQ(pt100.unit, QStringLiteral("℃"));
    EXPECT_EQ(pt100.type, QStringLiteral("Pt100"));
    EXPECT_EQ(pt100.inputTypeCode, 3);
    EXPECT_EQ(pt100.max, 850.123456789f);  // held in single precision
    // Converting back to double shows that the extra digits were dropped by the float field.
    EXPECT_NE(static_cast<double>(pt100.max), 850.123456789);
    EXPECT_EQ(pt100.min, -200.0f);
    EXPECT_EQ(pt100.rangeMin, 10.1f);
    EXPECT_DOUBLE_EQ(pt100.absoluteError, 0.2);
    EXPECT_DOUBLE_EQ(pt100.relativeError, 0.001);
    EXPECT_DOUBLE_EQ(pt100.cJCError, 1.5);
    EXPECT_DOUBLE_EQ(pt100.interCoef, 2.0);
    // Child names do not matter. " 200 " reads as 200, while "abc" and an empty element both read
    // as 0, so the table has four values.
    EXPECT_EQ(pt100.table, Ints({100, 200, 0, 0}));
    EXPECT_TRUE(pt100.invTable.isEmpty());
    EXPECT_EQ(pt100.cjcTable, Ints({-5}));
}

// Entries and groups inherit what they do not give, across groups and families, but
// every entry lists its own tables.
TEST(GraduationXml, WhatAnEntryOrGroupDoesNotGiveCarriesOverExceptTheTables)
{
    // J gives only inputTypeCode, strDisplay and empty tables. It inherits unit, type, max,
    // rangeMin and absoluteError from K, but its own tables stay empty.
    GraduationFile file;
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<SCedar>
  <G proType="TC" proTypeCode="2">
    <K unit="mV" type="K" inputTypeCode="1" strDisplay="K" max="1372" min="-270" rangeMin="50" absoluteError="1">
      <table><v>1</v><v>2</v></table><invTable><v>3</v></invTable><cjcTable><v>4</v></cjcTable>
    </K>
    <J inputTypeCode="2" strDisplay="J"><table/><invTable/><cjcTable/></J>
  </G>
  <G proTypeCode="5" proType="ignored-second"><E strDisplay="E"><table><v>9</v></table><invTable/><cjcTable/></E></G>
</SCedar>
<VeskVMA>
  <G x="1" proType="no"><E inputTypeCode="8"><table/><invTable/><cjcTable/></E></G>
</VeskVMA>)xml")));
    ASSERT_EQ(file.cedar.size(), 2);
    const GraduationRecord& j = file.cedar[0].entries[1];
    EXPECT_EQ(j.inputTypeCode, 2);
    EXPECT_EQ(j.strDisplay, QStringLiteral("J"));
    EXPECT_EQ(j.unit, QStringLiteral("mV"));
    EXPECT_EQ(j.type, QStringLiteral("K"));
    EXPECT_EQ(j.max, 1372.0f);
    EXPECT_EQ(j.rangeMin, 50.0f);
    EXPECT_DOUBLE_EQ(j.absoluteError, 1.0);
    EXPECT_TRUE(j.table.isEmpty());
    EXPECT_TRUE(j.cjcTable.isEmpty());
    EXPECT_EQ(file.cedar[0].entries[0].table, Ints({1, 2}));

    // proType and proTypeCode count only in the first and second position.
    const GraduationGroup& second = file.cedar[1];
    // The second group lists proTypeCode first and proType second, so neither is in its counted
    // position. It keeps "TC" and 2 from the first group.
    EXPECT_EQ(second.proType, QStringLiteral("TC"));
    EXPECT_EQ(second.proTypeCode, 2);
    ASSERT_EQ(second.entries.size(), 1);
    EXPECT_EQ(second.entries[0].strDisplay, QStringLiteral("E"));
    // E gives no inputTypeCode, so it takes 2 from J in the previous group.
    EXPECT_EQ(second.entries[0].inputTypeCode, 2);
    EXPECT_EQ(second.entries[0].table, Ints({9}));

    ASSERT_EQ(file.vesk.size(), 1);
    // The VeskVMA group has proType only in second place, so "TC" carries over from SCedar. E's
    // strDisplay also carries over from the SCedar entry.
    EXPECT_EQ(file.vesk[0].proType, QStringLiteral("TC"));
    EXPECT_EQ(file.vesk[0].entries[0].strDisplay, QStringLiteral("E"));
    EXPECT_EQ(file.vesk[0].entries[0].inputTypeCode, 8);
}

// The cases are a stray top-level element, a family name in the wrong case, a group without
// attributes, and entries that lack a table or spell it "Table". A group that fails in its entries
// is not kept, so mapleKept counts only the complete groups before it.
TEST(GraduationXml, RefusedStructuresFailAndKeepTheGroupsReadBefore)
{
    const struct {
        const char* xml;
        qsizetype mapleKept;
    } cases[] = {
        {R"(<SMapleZorv><G proType="A"/></SMapleZorv><Other/>)", 1},
        {R"(<smaplezorv/>)", 0},
        {R"(<SMapleZorv><G proType="A"/><G/></SMapleZorv>)", 1},
        {R"(<SMapleZorv><G proType="A"><E><table/><invTable/></E></G></SMapleZorv>)", 0},
        {R"(<SMapleZorv><G proType="A"><E><table/><cjcTable/></E></G></SMapleZorv>)", 0},
        {R"(<SMapleZorv><G proType="A"><E><invTable/><cjcTable/></E></G></SMapleZorv>)", 0},
        {R"(<SMapleZorv><G proType="A"><E><Table/><invTable/><cjcTable/></E></G></SMapleZorv>)", 0},
    };
    // A new fixture for each case starts every list empty.
    for (const auto& c : cases) {
        GraduationFile file;
        EXPECT_FALSE(file.Read(QString::fromUtf8(c.xml))) << c.xml;
        EXPECT_EQ(file.maple.size(), c.mapleKept) << c.xml;
    }
}
