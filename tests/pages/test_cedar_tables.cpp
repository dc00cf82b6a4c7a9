/*
 * Checks Cedar and Larch tables without a device: the pv unit code tables and the combo lookups
 * built on them, the conversion of Larch values into the graduation's unit, and the page bindings
 * that create each Cedar and Larch page class from the name a model file gives.
 */
#include "CCedarCodeCombo.h"
#include "CMyDlgST.h"
#include "CedarUnits.h"
#include "ConfigPageBindings.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

TEST(CedarUnits, PvUnitCodesOfBothFamilies)
{
    struct Case {
        std::span<const CodeText> table;
        int code;
        const char* text;
    };
    // The same text has a different code in each family: mV is 36 for Cedar and 49 for Larch, Ω 37
    // and 161.
    const Case cases[] = {
        {CedarPvUnitCodes(), 36, "mV"},  {CedarPvUnitCodes(), 37, "Ω"},  {CedarPvUnitCodes(), 170, "MΩ"},
        {CedarPvUnitCodes(), 57, "%"},   {LarchPvUnitCodes(), 49, "mV"}, {LarchPvUnitCodes(), 161, "Ω"},
        {LarchPvUnitCodes(), 163, "MΩ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextOfCode(c.table, c.code), QString::fromUtf8(c.text)) << c.code;
        // Each case builds a combo on register 107 with the case's table and asks for the code of
        // the text, the reverse of TextOfCode.
        CCedarCodeCombo combo(107, c.table, {.english = DefaultPvUnit(), .code = kDefaultPvUnitCode});
        EXPECT_EQ(combo.CodeOf(QString::fromUtf8(c.text)), c.code) << c.text;
    }
    // A code of no unit is none this program knows; a text of no unit would be written as ℃
    // (the check keeps "Unknown" from getting that far).
    CCedarCodeCombo cedar(107, CedarPvUnitCodes(), {.code = kDefaultPvUnitCode});
    EXPECT_EQ(cedar.TextOf(36 + 100), QStringLiteral("Unknown"));
    EXPECT_EQ(cedar.CodeOf(QStringLiteral("Unknown")), 32);
}

TEST(CedarUnits, LarchValuesAreCheckedInTheGraduationsUnit)
{
    struct Case {
        const char* unit;
        float value;
        float expected;
    };
    // ℉ converts as (F−32)×5/9, so 100 gives 37.778; K subtracts 273.15; R 491.67 gives 0; Ω
    // divides by 1000, MΩ and V multiply by 1000; kΩ, mV and ℃ pass unchanged.
    const Case cases[] = {
        {"℉", 100.0f, 37.778f}, {"℉", 0.0f, -17.778f}, {"K", 1000.0f, 726.85f}, {"R", 491.67f, 0.0f},
        {"Ω", 500.0f, 0.5f},    {"MΩ", 1.0f, 1000.0f},  {"V", 0.05f, 50.0f},    {"kΩ", 7.0f, 7.0f},
        {"mV", 5.0f, 5.0f},     {"℃", -7.0f, -7.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LarchToGraduationUnit(c.value, QString::fromUtf8(c.unit)), c.expected, 0.001f) << c.unit;
}

TEST(CedarPageBindings, EveryCedarAndLarchNameCreatesItsPage)
{
    using V = ModelVersionRecord;
    const std::tuple<QString V::*, const char*, const char*> cases[] = {
        {&V::typeDlgDevInfo, "DevInfo_Cedar", "CfgCedarDevInfoDlg"},
        {&V::typeDlgInput, "InputInfo_Cedar", "CfgCedarInputInfoDlg"},
        {&V::typeDlgOutput, "OutputInfo_Cedar", "CfgCedarOutputInfoDlg"},
        {&V::typeDlgDevInfo, "DevInfo_Larch", "CfgLarchDevInfoDlg"},
        {&V::typeDlgInput, "InputInfo_Larch", "CfgLarchInputInfoDlg"},
        {&V::typeDlgOutput, "OutputInfo_Larch", "CfgLarchOutputInfoDlg"},
    };
    QWidget workspace;
    for (const auto& [position, name, className] : cases) {
        const ConfigPageFactory create = FindConfigPage(ConfigPageBindings(), position, QString::fromUtf8(name));
        ASSERT_NE(create, nullptr) << name;
        // The first argument is null here; the second becomes the page's parent, which the test
        // checks along with the page's class name.
        std::unique_ptr<CMyDlgST> page(create(nullptr, &workspace));
        EXPECT_STREQ(page->metaObject()->className(), className);
        EXPECT_EQ(page->parentWidget(), &workspace);
    }
}
