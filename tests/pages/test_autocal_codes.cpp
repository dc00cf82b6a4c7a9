// Status code texts and the remote-control datagrams.
#include "AutoCalStatus.h"
#include "CodePage.h"
#include "QtPrinters.h"
#include "RemoteCommand.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoCalStatus, EveryCodeHasItsTextAndOnlyOneAndTwoSucceed)
{
    // Codes 1 to 14 each have their own text; 0, 15 and −1 test below, above and negative, all
    // falling back to the unrecognized text, and only 1 and 2 count as success.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "操作成功！"},          {2, "操作成功，数据返回！"}, {3, "操作失败！"},
        {4, "上传失败！"},          {5, "下载失败！"},           {6, "没有找到操作对象！"},
        {7, "标定失败！"},          {8, "数据保存失败！"},       {9, "命令未定义！"},
        {10, "操作域未定义！"},     {11, "对话框未定义！"},      {12, "万用表读取数据失败！"},
        {13, "所接收数据非法！"},   {14, "操作人为中断！"},      {0, "状态未识别！"},
        {15, "状态未识别！"},       {-1, "状态未识别！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(StatusCodeText(c.code), QString::fromUtf8(c.text));
        EXPECT_EQ(IsSuccessCode(c.code), c.code == 1 || c.code == 2);
    }
}

// A fully filled record, so each parse case can show which fields a datagram changed and which it
// left alone.
AutoSetStep Previous()
{
    AutoSetStep step;
    step.CommandStr = QStringLiteral("读取");
    step.modelName = QStringLiteral("MPL-R11");
    step.region = QStringLiteral("SettingGetValue");
    step.actionCommand = QStringLiteral("GetValueToData");
    step.targetObject = QStringLiteral("Output1");
    step.valueRecv = QStringLiteral("5");
    step.valueSend = QStringLiteral("4.0001");
    step.statusCode = QStringLiteral("2");
    step.timeStamp = QStringLiteral("t1");
    return step;
}

TEST(RemoteCommand, OnlyTheElementsPresentChangeTheRecord)
{
    struct Case {
        const char* name;
        QByteArray datagram;
        bool parsed;
        AutoSetStep expected;
    };
    AutoSetStep actionOnly = Previous();
    actionOnly.actionCommand = QStringLiteral("CalibrateToData");
    AutoSetStep full;
    full.CommandStr = QStringLiteral("下载");
    full.modelName = QStringLiteral("CDR-100");
    full.region = QStringLiteral("Config");
    full.actionCommand = QStringLiteral("DownloadFromData");
    full.targetObject = QStringLiteral("DevID");
    full.valueRecv = QStringLiteral("12");
    full.valueSend = QString();
    full.statusCode = QStringLiteral("2"); // a command never sets the status
    full.timeStamp = QStringLiteral("2024-05-01 10:00");
    AutoSetStep emptied = Previous();
    emptied.valueRecv.clear();
    emptied.targetObject.clear();
    AutoSetStep firstOfEachName = Previous();
    firstOfEachName.region = QStringLiteral("Null");

    // Parsing changes only fields whose elements appear, whatever the root's name. An empty
    // element empties its field, and a repeated name takes its first element. Every refused
    // datagram, including one nested about 16000 levels deep, leaves the record exactly as before.
    const Case cases[] = {
        {"only actionCommand", "<Step><actionCommand>CalibrateToData</actionCommand></Step>", true, actionOnly},
        {"every element, any root name, code page 936",
         ToAnsi(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><Cmd><CommandStr>下载</CommandStr>"
                               "<modelName>CDR-100</modelName><region>Config</region>"
                               "<actionCommand>DownloadFromData</actionCommand><targetObject>DevID</targetObject>"
                               "<valueRecv>12</valueRecv><valueSend></valueSend><statusCode>9</statusCode>"
                               "<timeStamp>2024-05-01 10:00</timeStamp></Cmd>")),
         true, full},
        {"empty elements empty their fields", "<Step><valueRecv/><targetObject></targetObject></Step>", true, emptied},
        {"first element of a name counts", "<Step><region>Null</region><region>Config</region></Step>", true,
         firstOfEachName},
        {"root without children", "<Step/>", true, Previous()},
        {"no XML", "hello", false, Previous()},
        {"empty datagram", "", false, Previous()},
        {"declaration only", "<?xml version=\"1.0\"?>", false, Previous()},
        {"cut short", "<Step><region>Config</region><actionCommand>Upload", false, Previous()},
        {"end tag missing", "<Step><region>Config</region>", false, Previous()},
        {"nested too deep to parse safely, in one datagram",
         "<Step><region>Config</region>" + QByteArray("<a>").repeated(16000), false, Previous()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same baseline, and every field is compared, so a change
        // anywhere unexpected fails the case.
        AutoSetStep record = Previous();
        EXPECT_EQ(ParseRemoteCommand(c.datagram, record), c.parsed);
        EXPECT_EQ(record.CommandStr, c.expected.CommandStr);
        EXPECT_EQ(record.modelName, c.expected.modelName);
        EXPECT_EQ(record.region, c.expected.region);
        EXPECT_EQ(record.actionCommand, c.expected.actionCommand);
        EXPECT_EQ(record.targetObject, c.expected.targetObject);
        EXPECT_EQ(record.valueRecv, c.expected.valueRecv);
        EXPECT_EQ(record.valueSend, c.expected.valueSend);
        EXPECT_EQ(record.statusCode, c.expected.statusCode);
        EXPECT_EQ(record.timeStamp, c.expected.timeStamp);
    }
}

TEST(RemoteCommand, ReplyIsTinyXmlsLayoutWithTheModelAsNameOfModel)
{
    // The reply writes modelName under the element nameOfModel, one element per line indented by
    // four spaces, keeps an empty element as a start and end tag and escapes <, & and " in text.
    AutoSetStep record = Previous();
    record.targetObject.clear();
    record.valueRecv = QStringLiteral("a<b & \"c\"");
    EXPECT_EQ(FromAnsi(BuildReply(record)),
              QStringLiteral("<Step>\n"
                             "    <CommandStr>读取</CommandStr>\n"
                             "    <nameOfModel>MPL-R11</nameOfModel>\n"
                             "    <region>SettingGetValue</region>\n"
                             "    <actionCommand>GetValueToData</actionCommand>\n"
                             "    <targetObject></targetObject>\n"
                             "    <valueRecv>a&lt;b &amp; &quot;c&quot;</valueRecv>\n"
                             "    <valueSend>4.0001</valueSend>\n"
                             "    <statusCode>2</statusCode>\n"
                             "    <timeStamp>t1</timeStamp>\n"
                             "</Step>\n"));
    // The reply starts directly with the root element, with no XML declaration, and its bytes are
    // code page 936, so Chinese text is looked for after encoding with ToAnsi.
    EXPECT_EQ(BuildReply(record).left(7), ToAnsi(QStringLiteral("<Step>\n")));
    EXPECT_TRUE(BuildReply(record).contains(ToAnsi(QStringLiteral("读取")))) << "code page 936 bytes";
}

} // namespace
