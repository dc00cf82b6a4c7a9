#include "ConfigFileFixture.h"
#include "ConfigSetChecker.h"

#include <gtest/gtest.h>

TEST(ConfigSetChecker, ACleanSetIsDescribedAndClean)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir());
    EXPECT_TRUE(report.clean) << report.text.toStdString();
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
    model.replace(QStringLiteral("InputInfo_Cedar"), QStringLiteral("InputInfo_Ceder"))
        .replace(QStringLiteral("COMforRegular"), QStringLiteral("COMforModbusVesk"))
        .replace(QStringLiteral("typeDlgDebugCalculator=\"\""), QStringLiteral("typeDlgDebugCalculator=\"DebugCalculator_Alder\""))
        .replace(QStringLiteral("autoSetFlow=\"CedarFlow\""), QStringLiteral("autoSetFlow=\"NoSuchFlow\""));
    folder.Write(QStringLiteral("ModelXml.xml"), model);
    folder.Write(QStringLiteral("AboutTextXml.xml"), QStringLiteral("<About><Line/></About>"));

    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir());
    EXPECT_FALSE(report.clean);
    const QString problems = report.text.mid(report.text.indexOf(QStringLiteral("Problems: 5")));
    for (const char* expected :
         {"ConfigFile/ConfigXML/AboutTextXml.xml: AboutTextXml Read Failure，Please Check The File! (line ",
          "series \"温度变送器\", model \"TT-100\", version \"1.0\": typeDlgInput \"InputInfo_Ceder\" selects nothing",
          "series \"温度变送器\", model \"TT-100\", version \"1.0\": flow \"NoSuchFlow\" is not in the flow file",
          "series \"隔离器\", model \"IS-2\", version \"1.0\": typeDlgDebugCalculator \"DebugCalculator_Alder\" selects nothing",
          "series \"隔离器\", model \"IS-2\", version \"1.0\": serial port type \"COMforModbusVesk\" is not in the frame file",
          "flow \"CedarFlow\": no model names it"})
        EXPECT_TRUE(problems.contains(QString::fromUtf8(expected))) << expected << "\n" << report.text.toStdString();
}

TEST(ConfigSetChecker, ModelsThatCannotBeStartedAreProblems)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    folder.Write(QStringLiteral("ModelXml.xml"), QStringLiteral(R"(<Root>
        <S SeriesName="Empty"/>
        <S SeriesName="A"><M modelName="NoVersion"/>
          <M modelName="M"><V version="1" seiralPortType="COMforKeithley2000" autoSetFlow="CedarFlow"/></M></S></Root>)"));
    QString frame = ConfigSetFolder::kFrameXml;
    folder.Write(QStringLiteral("FrameXml.xml"),
                 frame.replace(QStringLiteral("</SeiralPortType>"),
                               QStringLiteral("<Port NameID=\"COMforKeithley2000\"/></SeiralPortType>")));
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir());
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
    folder.Write(QStringLiteral("FrameXml.xml"), QStringLiteral(
        R"(<Frame Release="User"><SeiralPortType><P NameID="COMforCedar"/><P NameID="COMforRegular"/></SeiralPortType></Frame>)"));
    const ConfigSetChecker::Report report = ConfigSetChecker::Check(folder.Dir());
    EXPECT_TRUE(report.clean) << report.text.toStdString();
    EXPECT_TRUE(report.text.contains(QStringLiteral("未发现问题。"))) << report.text.toStdString();
}
