/*
 * Checks the binding vocabulary the program hands to the configuration checker. The first test
 * asks, for each ModelVersionRecord field, whether that field's name list holds a given name, and
 * compares the protocol list in order. The second copies the demo installation, runs
 * ConfigSetChecker over it with this vocabulary, and reads the problem lines of the report. Each
 * problem must end in "selects no page", both Rowan debug names must appear, and no name known to
 * select a page may be among them.
 */
#include "ConfigSetChecker.h"
#include "Language.h"
#include "ProgramBindingVocabulary.h"
#include "QtPrinters.h"
#include "TestPaths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using V = ModelVersionRecord;

// Answers from the first entry for the field only; a field with no entry selects nothing. The
// lowercase "inputinfo_cedar" case shows names must match exactly.
bool Selects(const BindingVocabulary& vocabulary, BindingVocabulary::Field field, const char* name)
{
    for (const auto& [selectingField, names] : vocabulary.selecting) {
        if (selectingField == field)
            return names.contains(QString::fromLatin1(name));
    }
    return false;
}

} // namespace

// A name selects something exactly when the table that resolves it at the start of
// communication has a page class (or feature) for it in that position.
TEST(ProgramBindingVocabulary, ANameSelectsWhatItsTableResolvesItTo)
{
    // Each case pairs a ModelVersionRecord member pointer, the position, with a name and whether
    // that position resolves it. Streaming c.name tells failing cases apart.
    const struct {
        BindingVocabulary::Field field;
        const char* name;
        bool selects;
    } cases[] = {
        {&V::typeDlgDevInfo, "DevInfo_Maple_Zorv", true},
        {&V::typeDlgInput, "InputInfo_Cedar", true},
        {&V::typeDlgOutput, "OutputInfo_Larch", true},
        {&V::typeDlgInput, "InputInfo_Alder", true},
        {&V::typeDlgOutput, "ComInfo_Rowan", true},
        {&V::typeDlgSetCalibrate, "SetCalibrate_Rowan", true},
        {&V::typeDlgDevInfo, "Input_Maple_Zorv", false},  // a page of another position
        {&V::typeDlgInput, "inputinfo_cedar", false},
        {&V::typeDlgSetCalibrate, "SetCalibrate_Cedar", true},
        {&V::typeDlgSetCalibrate, "SetCalibrate_Maple_Zorv", true},
        {&V::typeDlgSetCalibrate, "SetCalibrate_Larch", true},
        {&V::typeDlgSetCalibrate, "SetCalibrate_Alder", true},
        {&V::typeDlgDebugGetPara, "DebugGetPara_Cedar", true},
        {&V::typeDlgDebugGetPara, "DebugGetPara_Rowan", false},  // a message, no page
        {&V::typeDlgDebugCalculator, "DebugCalculator_Maple_Zorv", true},
        {&V::typeDlgDebugCalculator, "DebugCalculator_Rowan", false},
        {&V::typeDlgMonitorOutput, "Monitor_Cedar", true},
        {&V::typeDlgMonitorOutput, "Monitor_Maple_Zorv", true},
        {&V::typeDlgMonitorOutput, "SetCalibrate_Cedar", false},
        {&V::typeFeature, "Feature_Maple_Zorv", true},
        {&V::typeFeature, "Feature_Alder", true},
        {&V::typeFeature, "Feature_Rowan", false},
    };
    const BindingVocabulary vocabulary = ProgramBindingVocabulary();
    for (const auto& c : cases)
        EXPECT_EQ(Selects(vocabulary, c.field, c.name), c.selects) << c.name;
    // Compared in order, so reordering the vocabulary's protocols also fails here.
    EXPECT_EQ(vocabulary.protocols, (QStringList{"COMforRegular", "COMforCedar", "COMforModbusVesk", "COMforHART"}));
}

// The demo installation binds a model of every family, so its check lists every binding that
// selects no page (the Rowan debug names, which get the unavailable message), and nothing else.
TEST(ProgramBindingVocabulary, TheCheckOfTheDemoReportsThePagesThisBuildLacksAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(CopyDemoInstallation(dir.path()));
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(dir.path(), ProgramBindingVocabulary());
    // Cleared right after the check so later tests start without a language or release.
    g_strLanguage.clear();
    g_strRelease.clear();

    const QString text = report.text;
    // Takes the text from the "\nProblems: " line on, splits at line breaks and drops the first
    // two pieces: the empty piece before the leading break and the heading. For example,
    // "...\nProblems: 2\nA\nB" yields A and B.
    const QStringList problems = text.mid(text.indexOf(QStringLiteral("\nProblems: "))).split(QLatin1Char('\n')).mid(2);
    ASSERT_FALSE(problems.isEmpty()) << text.toStdString();
    for (const QString& problem : problems) {
        // Empty lines, such as the one after a trailing line break, are skipped.
        if (!problem.isEmpty()) {
            EXPECT_TRUE(problem.endsWith(QStringLiteral(" selects no page"))) << problem.toStdString();
        }
    }
    // Searched in the whole report, not only in the problem lines.
    for (const char* lacking : {"typeDlgDebugGetPara \"DebugGetPara_Rowan\" selects no page",
                                "typeDlgDebugCalculator \"DebugCalculator_Rowan\" selects no page"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(lacking))) << lacking << "\n" << text.toStdString();
    }
    // Some entries are prefixes such as "Feature_ and "Monitor_. The leading quote anchors each at
    // the start of a quoted name, so any name of those families in the problems fails.
    for (const char* present : {"\"SetCalibrate_Cedar\"", "\"SetCalibrate_Maple_Zorv\"", "\"SetCalibrate_Larch\"",
                                "\"Input_Maple_Zorv\"", "\"OutputInfo_Larch\"", "\"Feature_", "\"SetCalibrate_Alder\"",
                                "\"InputInfo_Alder\"", "\"InputInfo_Rowan\"", "\"SetCalibrate_Rowan\"", "\"Monitor_", "\"DebugGetPara_Maple"}) {
        EXPECT_FALSE(problems.join(QLatin1Char('\n')).contains(QString::fromLatin1(present))) << present;
    }
}
