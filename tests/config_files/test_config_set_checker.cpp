/*
 * Tests ConfigSetChecker::Check, which reads a configuration folder and returns a Report holding a
 * text and a clean flag. Each test builds a ConfigSetFolder, optionally rewrites some of its
 * files, and calls Check with a BindingVocabulary. The vocabulary lists, for each
 * ModelVersionRecord field, the binding names this build accepts, along with the serial port
 * protocols it knows. Assertions look for substrings of the report: the description of the set,
 * the problem count and each problem line. The report's language follows the frame file: English
 * when the frame says so, Chinese when it has no Language attribute or says Chinese.
 */
#include "ConfigFileFixture.h"
#include "ConfigSetChecker.h"

#include <gtest/gtest.h>

namespace {

using V = ModelVersionRecord;

// A build in which every name of the fixture's catalogue selects its page or feature.
BindingVocabulary FullVocabulary()
{
    // Contains every non-empty binding name in kModelXml. The Alder model's empty calculator and
    // monitor fields need no entry. Four protocols are known, though kFrameXml defines only two
    // ports.
    return {{{&V::typeDlgDevInfo, {"DevInfo_Cedar", "DevInfo_Alder"}},
             {&V::typeDlgInput, {"InputInfo_Cedar", "InputInfo_Alder"}},
             {&V::typeDlgOutput, {"OutputInfo_Cedar", "OutputInfo_Alder"}},
             {&V::typeDlgSetCalibrate, {"SetCalibrate_Cedar", "SetCalibrate_Alder"}},
             {&V::typeDlgDebugGetPara, {"DebugGetPara_Cedar", "DebugGetPara_Alder"}},
             {&V::typeDlgDebugCalculator, {"DebugCalculator_Cedar"}},
             {&V::typeDlgMonitorOutput, {"Monitor_Cedar"}},
             {&V::typeFeature, {"Feature_Cedar", "Feature_Alder"}}},
            {"COMforRegular", "COMforCedar", "COMforModbusVesk", "COMforHART"}};
}

} // namespace

TEST(ConfigSetChecker, ACleanSetIsDescribedAndClean)
{
    // Check reads the frame file, which can change the language and release globals; the guard
    // puts them back.
    GlobalsGuard globals;
    ConfigSetFolder folder;
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir(), FullVocabulary());
    EXPECT_TRUE(report.clean) << report.text.toStdString();
    // The port line is built from the frame attributes 9600, N, 8 and 0; "1 entries" counts the
    // single K entry and "1 steps" the single flow step.
    for (const char* expected : {"Release \"Factory\", language \"English\"", "Series: 2", "\"温度变送器\"",
                                 "model \"TT-100\", versions: 1", "typeDlgInput=InputInfo_Cedar",
                                 "seiralPortType=COMforCedar", "COMforRegular: 9600 baud, parity N, 8 data bits, stop bits 0",
                                 "SCedar \"TC\" (code 2): 1 entries", "\"CedarFlow\": 1 steps", "No problems found."})
        EXPECT_TRUE(report.text.contains(QString::fromUtf8(expected))) << expected << "\n" << report.text.toStdString();
}

TEST(ConfigSetChecker, ListsEveryProblem)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    QString model = ConfigSetFolder::kModelXml;
    // Four faults are introduced: a misspelled input page name; the Alder model's port switched to
    // COMforModbusVesk, a known protocol that the frame file lacks; a calculator name this
    // vocabulary lacks; and an unknown flow, which also leaves CedarFlow named by no model.
    model.replace(QStringLiteral("InputInfo_Cedar"), QStringLiteral("InputInfo_Ceder"))
        .replace(QStringLiteral("COMforRegular"), QStringLiteral("COMforModbusVesk"))
        .replace(QStringLiteral("typeDlgDebugCalculator=\"\""), QStringLiteral("typeDlgDebugCalculator=\"DebugCalculator_Alder\""))
        .replace(QStringLiteral("autoSetFlow=\"CedarFlow\""), QStringLiteral("autoSetFlow=\"NoSuchFlow\""));
    folder.Write(QStringLiteral("ModelXml.xml"), model);
    // An about file whose only Line is empty fails to read, and the checker lists that as a
    // problem with its path and line.
    folder.Write(QStringLiteral("AboutTextXml.xml"), QStringLiteral("<About><Line/></About>"));

    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir(), FullVocabulary());
    EXPECT_FALSE(report.clean);
    // Only the text from the problem heading onward is searched, so matches in the description
    // section do not count.
    const QString problems = report.text.mid(report.text.indexOf(QStringLiteral("Problems: 5")));
    for (const char* expected :
         {"ConfigFile/ConfigXML/AboutTextXml.xml: AboutTextXml Read Failure，Please Check The File! (line ",
          "series \"温度变送器\", model \"TT-100\", version \"1.0\": typeDlgInput \"InputInfo_Ceder\" selects no page",
          "series \"温度变送器\", model \"TT-100\", version \"1.0\": flow \"NoSuchFlow\" is not in the flow file",
          "series \"隔离器\", model \"IS-2\", version \"1.0\": typeDlgDebugCalculator \"DebugCalculator_Alder\" selects no page",
          "series \"隔离器\", model \"IS-2\", version \"1.0\": serial port type \"COMforModbusVesk\" is not in the frame file",
          "flow \"CedarFlow\": no model names it"})
        EXPECT_TRUE(problems.contains(QString::fromUtf8(expected))) << expected << "\n" << report.text.toStdString();
}

TEST(ConfigSetChecker, ModelsThatCannotBeStartedAreProblems)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    // Uses element names S, M and V instead of the fixture's; the expected problems show the
    // checker still finds series, models and versions by their attributes.
    folder.Write(QStringLiteral("ModelXml.xml"), QStringLiteral(R"(<Root>
        <S SeriesName="Empty"/>
        <S SeriesName="A"><M modelName="NoVersion"/>
          <M modelName="M"><V version="1" seiralPortType="COMforKeithley2000" autoSetFlow="CedarFlow"/></M></S></Root>)"));
    QString frame = ConfigSetFolder::kFrameXml;
    // Adds the Keithley port to the frame file, so the only complaint about it is that it is none
    // of the known protocols.
    folder.Write(QStringLiteral("FrameXml.xml"),
                 frame.replace(QStringLiteral("</SeiralPortType>"),
                               QStringLiteral("<Port NameID=\"COMforKeithley2000\"/></SeiralPortType>")));
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir(), FullVocabulary());
    EXPECT_FALSE(report.clean);
    for (const char* expected :
         {"Problems: 3", "series \"Empty\": has no model", "series \"A\", model \"NoVersion\": has no version",
          "serial port type \"COMforKeithley2000\" is none of the protocols COMforRegular, COMforCedar, COMforModbusVesk, COMforHART"})
        EXPECT_TRUE(report.text.contains(QString::fromUtf8(expected))) << expected << "\n" << report.text.toStdString();
}

TEST(ConfigSetChecker, AChineseInstallationGetsAChineseReport)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    // The frame has Release User, no Language attribute and bare ports. The set still counts as
    // clean, and the report comes out in Chinese.
    folder.Write(QStringLiteral("FrameXml.xml"), QStringLiteral(
        R"(<Frame Release="User"><SeiralPortType><P NameID="COMforCedar"/><P NameID="COMforRegular"/></SeiralPortType></Frame>)"));
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir(), FullVocabulary());
    EXPECT_TRUE(report.clean) << report.text.toStdString();
    EXPECT_TRUE(report.text.contains(QStringLiteral("未发现问题。"))) << report.text.toStdString();
}

// Each binding field is held against the names of its own field: a name that selects a page
// in another position, or one this build has no page for, selects no page here.
TEST(ConfigSetChecker, ReportsEveryBindingNameThatSelectsNoPageOfThisBuild)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    // A narrower build. It has no DebugGetPara, calculator or monitor names at all, only Cedar
    // names for set-calibrate and feature, and two protocols.
    const BindingVocabulary build = {{{&V::typeDlgDevInfo, {"DevInfo_Cedar", "DevInfo_Alder"}},
                                      {&V::typeDlgInput, {"InputInfo_Cedar", "InputInfo_Alder"}},
                                      {&V::typeDlgOutput, {"OutputInfo_Cedar", "OutputInfo_Alder"}},
                                      {&V::typeDlgSetCalibrate, {"SetCalibrate_Cedar"}},
                                      {&V::typeFeature, {"Feature_Cedar"}}},
                                     {"COMforRegular", "COMforCedar"}};
    QString model = ConfigSetFolder::kModelXml;
    // Puts an input page name into typeDlgOutput; it is valid only for the input field, so it must
    // fail here.
    folder.Write(QStringLiteral("ModelXml.xml"), model.replace(QStringLiteral("typeDlgOutput=\"OutputInfo_Cedar\""),
                                                               QStringLiteral("typeDlgOutput=\"InputInfo_Cedar\"")));
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir(), build);
    EXPECT_FALSE(report.clean);
    const QString cedar = QStringLiteral("series \"温度变送器\", model \"TT-100\", version \"1.0\": ");
    const QString alder = QStringLiteral("series \"隔离器\", model \"IS-2\", version \"1.0\": ");
    // Exactly seven problems are expected, and the Alder model's empty calculator and monitor
    // fields are not among them, so empty names pass. A typeFeature problem is worded as "device
    // feature", not "page".
    const QString problems[] = {
        cedar + QStringLiteral("typeDlgOutput \"InputInfo_Cedar\" selects no page"),
        cedar + QStringLiteral("typeDlgDebugGetPara \"DebugGetPara_Cedar\" selects no page"),
        cedar + QStringLiteral("typeDlgDebugCalculator \"DebugCalculator_Cedar\" selects no page"),
        cedar + QStringLiteral("typeDlgMonitorOutput \"Monitor_Cedar\" selects no page"),
        alder + QStringLiteral("typeDlgSetCalibrate \"SetCalibrate_Alder\" selects no page"),
        alder + QStringLiteral("typeDlgDebugGetPara \"DebugGetPara_Alder\" selects no page"),
        alder + QStringLiteral("typeFeature \"Feature_Alder\" selects no device feature"),
    };
    // The trailing newline makes the match exact, so a count like 70 would not match 7.
    EXPECT_TRUE(report.text.contains(QStringLiteral("Problems: %1\n").arg(std::size(problems)))) << report.text.toStdString();
    for (const QString& problem : problems)
        EXPECT_TRUE(report.text.contains(QStringLiteral("  - ") + problem + QLatin1Char('\n')))
            << problem.toStdString() << "\n" << report.text.toStdString();

    // Only the frame's Language changes, so the same problems must now come out worded in Chinese.
    folder.Write(QStringLiteral("FrameXml.xml"), QString(ConfigSetFolder::kFrameXml).replace(
        QStringLiteral("Language=\"English\""), QStringLiteral("Language=\"Chinese\"")));
    const ConfigSetChecker::Report chinese = ConfigSetChecker::Check(folder.Dir(), build);
    for (const char* problem : {"typeDlgSetCalibrate \"SetCalibrate_Alder\" 不对应本程序的任何页面",
                                "typeFeature \"Feature_Alder\" 不对应本程序的任何设备功能"})
        EXPECT_TRUE(chinese.text.contains(QString::fromUtf8(problem))) << problem << "\n" << chinese.text.toStdString();
}
