/*
 * Tests ReadAutoSetFlowXml, which fills a list of AutoSetFlowRecord from a flow file and returns
 * whether reading succeeded. FlowFile writes the given XML after a GB2312 declaration, as code
 * page 936 bytes, into its own temporary folder, then reads it into its list. The expectations
 * show three rules: the reader replaces whatever the list held; a flow takes its name only from a
 * first attribute called name; and each step starts as a copy of the previous step, even across
 * flows, so it keeps every field it does not give itself.
 */
#include "AutoSetFlowXmlReader.h"
#include "ConfigFileFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FlowFile {
    QTemporaryDir dir;
    QList<AutoSetFlowRecord> flows;
    bool Read(const QString& xml)
    {
        const QString path = dir.path() + QStringLiteral("/AutoSetFlowXml.xml");
        // The write result is not checked; a failed write would surface as a failed or empty read.
        WriteAnsiFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n") + xml);
        return ReadAutoSetFlowXml(path, flows);
    }
};

} // namespace

TEST(AutoSetFlowXml, ReadsFlowsWithStepsThatCarryOverWhatTheyDoNotGive)
{
    FlowFile file;
    // A leftover record placed before reading; the count of 3 afterwards shows the list was
    // replaced, not appended to.
    file.flows.append(AutoSetFlowRecord{});
    // The elements are named F and S rather than Flow and Step, yet both flows and steps are read.
    // statusCode is given in the file but is expected to stay empty.
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<Flows>
  <F name="校准流程" other="x">
    <S><CommandStr>写入</CommandStr><modelName>TT</modelName><region>Config</region><actionCommand>DownloadFromData</actionCommand>
       <targetObject>DevID</targetObject><valueRecv>12</valueRecv><valueSend>out</valueSend><timeStamp>t1</timeStamp>
       <statusCode>5</statusCode></S>
    <S><valueRecv>13</valueRecv></S>
  </F>
  <F id="1" name="not first"><S><region>Null</region></S></F>
  <F name="Empty"/>
</Flows>)xml")));
    ASSERT_EQ(file.flows.size(), 3);
    const AutoSetFlowRecord& first = file.flows[0];
    EXPECT_EQ(first.name, QStringLiteral("校准流程"));
    ASSERT_EQ(first.steps.size(), 2);
    EXPECT_EQ(first.steps[0].CommandStr, QStringLiteral("写入"));
    EXPECT_EQ(first.steps[0].modelName, QStringLiteral("TT"));
    EXPECT_EQ(first.steps[0].actionCommand, QStringLiteral("DownloadFromData"));
    EXPECT_EQ(first.steps[0].targetObject, QStringLiteral("DevID"));
    EXPECT_EQ(first.steps[0].valueSend, QStringLiteral("out"));
    EXPECT_EQ(first.steps[0].timeStamp, QStringLiteral("t1"));
    EXPECT_TRUE(first.steps[0].statusCode.isEmpty());  // never read from a flow
    EXPECT_EQ(first.steps[1].valueRecv, QStringLiteral("13"));
    // The second step gives only valueRecv; its CommandStr carries over from the first step.
    EXPECT_EQ(first.steps[1].CommandStr, QStringLiteral("写入"));

    // A flow whose first attribute is not "name" keeps the previous name; steps carry
    // over even from an earlier flow.
    const AutoSetFlowRecord& second = file.flows[1];
    EXPECT_EQ(second.name, QStringLiteral("校准流程"));
    ASSERT_EQ(second.steps.size(), 1);
    EXPECT_EQ(second.steps[0].region, QStringLiteral("Null"));
    EXPECT_EQ(second.steps[0].valueRecv, QStringLiteral("13"));
    EXPECT_EQ(second.steps[0].targetObject, QStringLiteral("DevID"));

    // A flow without steps keeps its name and an empty step list.
    EXPECT_EQ(file.flows[2].name, QStringLiteral("Empty"));
    EXPECT_TRUE(file.flows[2].steps.isEmpty());
}

TEST(AutoSetFlowXml, AFileWithoutFlowsHasNone)
{
    // Both a file holding only the declaration and an empty Flows element read successfully and
    // yield no flows.
    for (const char* xml : {"", "<Flows/>"}) {
        FlowFile file;
        EXPECT_TRUE(file.Read(QString::fromUtf8(xml))) << xml;
        EXPECT_TRUE(file.flows.isEmpty()) << xml;
    }
}
