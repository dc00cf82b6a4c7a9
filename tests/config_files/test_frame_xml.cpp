/*
 * Tests for ReadFrameXml. Each test writes a GB2312-declared file into a temporary directory
 * through FrameFile and reads it into a CConfigXmlData. It then checks the release and language
 * globals, the title, and the tab, serial port type and button lists. Lookups with
 * FindSerialPortType run against the list that was filled. Tests that check the globals set them
 * first, so a value that stays unchanged can be told apart from one the file gave.
 */
#include "ConfigFileFixture.h"
#include "FrameXmlReader.h"
#include "Language.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds everything one test needs. Members are destroyed in reverse order, so the guard and the
// data go before the temporary directory.
struct FrameFile {
    QTemporaryDir dir;
    CConfigXmlData data;
    GlobalsGuard globals;
    // Prepends the same XML declaration each time, writes the file with WriteAnsiFile and returns
    // the reader's own result.
    bool Read(const QString& xml)
    {
        const QString path = dir.path() + QStringLiteral("/FrameXml.xml");
        WriteAnsiFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n") + xml);
        return ReadFrameXml(path, data);
    }
};

} // namespace

TEST(FrameXml, ReadsReleaseLanguageTitleAndTheThreeLists)
{
    FrameFile file;
    // Cleared so that a language after the read can only have come from the file.
    g_strLanguage.clear();
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<Frame Other="x" Title="信号调理器配置软件" Language="English" Release="Factory">
  <FrmBtn><B><Normal>n.bmp</Normal><Hot>h.bmp</Hot><BtnText>开始</BtnText></B></FrmBtn>
  <SeiralPortType>
    <P NameID="COMforRegular" BaudRate="9600" Parity="None" DataBits="8" StopBits="0"/>
    <P NameID="COMforKeithley2000" BaudRate="19200" Parity="Even" DataBits="7" StopBits="2"/>
  </SeiralPortType>
  <Tab><T releaseName="Factory" AboutDlg="true" ModelSelectDlg="true" ConfigDlg="false"/></Tab>
</Frame>)xml")));
    EXPECT_EQ(g_strRelease, QStringLiteral("Factory"));
    EXPECT_EQ(g_strLanguage, QStringLiteral("English"));
    EXPECT_EQ(file.data.title, QStringLiteral("信号调理器配置软件"));

    ASSERT_EQ(file.data.frameTabs.size(), 1);
    const FrameTabRecord& tab = file.data.frameTabs[0];
    EXPECT_EQ(tab.releaseName, QStringLiteral("Factory"));
    EXPECT_TRUE(tab.showModelSelect);
    EXPECT_TRUE(tab.showAbout);
    EXPECT_FALSE(tab.showConfig);
    EXPECT_FALSE(tab.showAutoSet);  // missing on the first entry: not shown

    ASSERT_EQ(file.data.serialPortTypes.size(), 2);
    const SerialPortTypeRecord& meter = file.data.serialPortTypes[1];
    EXPECT_EQ(meter.NameID, QStringLiteral("COMforKeithley2000"));
    EXPECT_EQ(meter.BaudRate, 19200);
    EXPECT_EQ(meter.Parity, QStringLiteral("Even"));
    EXPECT_EQ(meter.DataBits, 7);
    EXPECT_EQ(meter.StopBits, 2);

    ASSERT_EQ(file.data.frameButtons.size(), 1);
    EXPECT_EQ(file.data.frameButtons[0].BtnText, QStringLiteral("开始"));
    EXPECT_EQ(file.data.frameButtons[0].Hot, QStringLiteral("h.bmp"));

    // The lookup returns the address of the element inside the list, so the pointer compares equal
    // to the list's own entry.
    EXPECT_EQ(FindSerialPortType(QStringLiteral("COMforKeithley2000"), file.data), &file.data.serialPortTypes[1]);
    EXPECT_EQ(FindSerialPortType(QStringLiteral("COMforFluck8845"), file.data), nullptr);
    // Differs from the stored name only in letter case and is not found, so names are compared
    // exactly.
    EXPECT_EQ(FindSerialPortType(QStringLiteral("comforregular"), file.data), nullptr);
}

// Tab 0 sets each flag once, and only the lower-case "true" counts: "True", "TRUE", " true", "1"
// and "yes" all read as false. A later T entry keeps every flag and the releaseName it does not
// state.
TEST(FrameXml, FlagsAreTrueOnlyForLowerCaseTrueAndCarryOverWhenMissing)
{
    FrameFile file;
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<Frame Release="User">
  <Tab>
    <T releaseName="Factory" ModelSelectDlg="true" AutoSetDlg="True" ConfigDlg="TRUE" SettingDlg=" true"
       MonitorDlg="1" DebugDlg="yes" AboutDlg="true"/>
    <T releaseName="User" ConfigDlg="true"/>
    <T DebugDlg="false"/>
  </Tab>
  <SeiralPortType>
    <P NameID="COMforCedar" BaudRate="19200" Parity="E" DataBits="8" StopBits="0"/>
    <P NameID="COMforCedar" BaudRate="9600"/>
  </SeiralPortType>
</Frame>)xml")));
    const QList<FrameTabRecord>& tabs = file.data.frameTabs;
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_TRUE(tabs[0].showModelSelect);
    EXPECT_FALSE(tabs[0].showAutoSet);
    EXPECT_FALSE(tabs[0].showConfig);
    EXPECT_FALSE(tabs[0].showSetting);
    EXPECT_FALSE(tabs[0].showMonitor);
    EXPECT_FALSE(tabs[0].showDebug);
    EXPECT_TRUE(tabs[0].showAbout);

    EXPECT_EQ(tabs[1].releaseName, QStringLiteral("User"));
    // Tab 1 gives only releaseName and ConfigDlg, so ModelSelect and About come from tab 0.
    EXPECT_TRUE(tabs[1].showModelSelect);  // carried over
    EXPECT_TRUE(tabs[1].showConfig);
    EXPECT_TRUE(tabs[1].showAbout);

    // Tab 2 has no releaseName, so it keeps "User" from tab 1, and it keeps showConfig true as
    // well.
    EXPECT_EQ(tabs[2].releaseName, QStringLiteral("User"));
    EXPECT_FALSE(tabs[2].showDebug);
    EXPECT_TRUE(tabs[2].showConfig);

    // The second port type of the same name inherits the rest; the first one is found.
    ASSERT_EQ(file.data.serialPortTypes.size(), 2);
    // The second P names only NameID and BaudRate, so its Parity "E" comes from the first.
    EXPECT_EQ(file.data.serialPortTypes[1].Parity, QStringLiteral("E"));
    // Both entries share a name, and the lookup returns the first one, with 19200 rather than
    // 9600.
    EXPECT_EQ(FindSerialPortType(QStringLiteral("COMforCedar"), file.data)->BaudRate, 19200);
}

// An empty root changes none of the preset values, and the missing lists read as empty.
TEST(FrameXml, AbsentRootAttributesLeaveTheirTargetsAndListsAreOptional)
{
    FrameFile file;
    g_strLanguage.clear();
    g_strRelease = QStringLiteral("Test");
    file.data.title = QStringLiteral("old");
    ASSERT_TRUE(file.Read(QStringLiteral("<Frame/>")));
    EXPECT_TRUE(g_strLanguage.isEmpty());
    EXPECT_EQ(g_strRelease, QStringLiteral("Test"));
    EXPECT_EQ(file.data.title, QStringLiteral("old"));
    EXPECT_TRUE(file.data.frameTabs.isEmpty());
    EXPECT_TRUE(file.data.serialPortTypes.isEmpty());
    EXPECT_TRUE(file.data.frameButtons.isEmpty());
}

// Two reads of the same file give one tab, not two, because the lists are cleared before each
// fill.
TEST(FrameXml, ReadingAgainReplacesTheListsInsteadOfAppending)
{
    FrameFile file;
    const QString xml = QStringLiteral(R"(<Frame><Tab><T releaseName="User"/></Tab></Frame>)");
    ASSERT_TRUE(file.Read(xml));
    ASSERT_TRUE(file.Read(xml));
    EXPECT_EQ(file.data.frameTabs.size(), 1);
}
