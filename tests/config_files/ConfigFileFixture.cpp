/*
 * Provides shared helpers for the config-file tests: writing text as code page 936 bytes, reading
 * files back as raw bytes, and saving and restoring the language and release globals.
 * ConfigSetFolder creates ConfigFile/ConfigXML inside a temporary directory and writes seven files
 * from its static XML texts; the splash file reuses the about text. Tests then overwrite single
 * files through Write, or remove them through PathOf, before passing Dir() to the code under test.
 * GlobalsGuard copies g_strLanguage and g_strRelease when it is built and writes them back when it
 * is destroyed, so a test that reads a frame file leaves both globals as it found them.
 */
#include "ConfigFileFixture.h"

#include "CodePage.h"
#include "Language.h"

#include <QDir>
#include <QFile>

bool WriteAnsiFile(const QString& path, const QString& text)
{
    QFile file(path);
    // The result is false if the file cannot be opened or if write reports -1. Truncate ensures a
    // rewrite never leaves bytes of the previous content behind.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(ToAnsi(text)) >= 0;
}

QByteArray ToAnsiBytes(const QString& text)
{
    // Exposes the ToAnsi conversion to tests.
    return ToAnsi(text);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

GlobalsGuard::GlobalsGuard()
    : m_language(g_strLanguage)
    , m_release(g_strRelease)
{
}

GlobalsGuard::~GlobalsGuard()
{
    // The destructor also runs when an ASSERT returns early from a test, so the globals are
    // restored in that case too.
    g_strLanguage = m_language;
    g_strRelease = m_release;
}

// Two series are defined. The Cedar model binds every dialog, uses COMforCedar and names
// CedarFlow. The Alder model leaves the calculator, monitor and flow empty and uses COMforRegular.
// The checker tests rewrite these exact attribute strings.
const QString ConfigSetFolder::kModelXml = QStringLiteral(R"(<?xml version="1.0" encoding="GB2312" ?>
<ModelList>
    <Series SeriesName="温度变送器" SeriesBitmap="ConfigFile/pic/t.bmp">
        <Model modelName="TT-100" modelBitmap="ConfigFile/pic/tt100.png">
            <Version version="1.0" typeDlgDevInfo="DevInfo_Cedar" typeDlgInput="InputInfo_Cedar" typeDlgOutput="OutputInfo_Cedar"
                     typeDlgSetCalibrate="SetCalibrate_Cedar" typeDlgDebugGetPara="DebugGetPara_Cedar"
                     typeDlgDebugCalculator="DebugCalculator_Cedar" typeDlgMonitorOutput="Monitor_Cedar"
                     typeFeature="Feature_Cedar" seiralPortType="COMforCedar" autoSetFlow="CedarFlow">
                <SCedar inputType="TC" numOfCH="1In1Out">
                    <PasswordAA>170</PasswordAA>
                    <Password55>85</Password55>
                </SCedar>
            </Version>
        </Model>
    </Series>
    <Series SeriesName="隔离器" SeriesBitmap="ConfigFile/pic/i.bmp">
        <Model modelName="IS-2" modelBitmap="">
            <Version version="1.0" typeDlgDevInfo="DevInfo_Alder" typeDlgInput="InputInfo_Alder" typeDlgOutput="OutputInfo_Alder"
                     typeDlgSetCalibrate="SetCalibrate_Alder" typeDlgDebugGetPara="DebugGetPara_Alder"
                     typeDlgDebugCalculator="" typeDlgMonitorOutput=""
                     typeFeature="Feature_Alder" seiralPortType="COMforRegular" autoSetFlow="">
                <SAlder inputType="mA" outputType="V" numOfCH="1"/>
            </Version>
        </Model>
    </Series>
</ModelList>
)");

// Release Factory and English language; the two Port NameIDs match the models' seiralPortType
// values. COMforCedar gives only baud rate and parity.
const QString ConfigSetFolder::kFrameXml = QStringLiteral(R"(<?xml version="1.0" encoding="GB2312" ?>
<Frame Release="Factory" Title="配置软件" Language="English">
    <Tab>
        <Entry releaseName="Factory" ModelSelectDlg="true" AutoSetDlg="true" ConfigDlg="true" SettingDlg="true"
               MonitorDlg="true" DebugDlg="true" AboutDlg="true"/>
    </Tab>
    <SeiralPortType>
        <Port NameID="COMforRegular" BaudRate="9600" Parity="N" DataBits="8" StopBits="0"/>
        <Port NameID="COMforCedar" BaudRate="19200" Parity="E"/>
    </SeiralPortType>
</Frame>
)");

// One TC group with proTypeCode 2 holding a single K entry, which the checker reports as "1
// entries".
const QString ConfigSetFolder::kGraduationXml = QStringLiteral(R"(<?xml version="1.0" encoding="GB2312" ?>
<SCedar>
    <Group proType="TC" proTypeCode="2">
        <K unit="@degree@" inputTypeCode="1" type="K" strDisplay="K型" max="1372" min="-270" rangeMin="50">
            <table><v>1</v><v>2</v></table>
            <invTable><v>3</v></invTable>
            <cjcTable/>
        </K>
    </Group>
</SCedar>
)");

// One flow, CedarFlow, with a single step; TT-100 names it in autoSetFlow.
const QString ConfigSetFolder::kFlowXml = QStringLiteral(R"(<?xml version="1.0" encoding="GB2312" ?>
<Flows>
    <Flow name="CedarFlow">
        <Step><CommandStr>读参数</CommandStr><region>Config</region><actionCommand>UploadToScreen</actionCommand><targetObject>AllObject</targetObject></Step>
    </Flow>
</Flows>
)");

const QString ConfigSetFolder::kAboutXml = QStringLiteral(R"(<?xml version="1.0" encoding="GB2312" ?>
<About>
    <Line>
        <Position staticTop="10" staticBottom="20" staticLeft="10" staticRight="90" offsetX="0" offsetY="0"/>
        <txtColor txtR="0" txtG="0" txtB="0"/>
        <bakgrndColor bgR="255" bgG="255" bgB="255"/>
        <Text>版本 1.0</Text>
        <TypeSize>120</TypeSize>
        <Typeface>宋体</Typeface>
    </Line>
</About>
)");

// nrComForInstrument 3 lets the loader tests tell whether this file, which is read last, was
// loaded.
const QString ConfigSetFolder::kLocalEntryXml = QStringLiteral(R"(<?xml version="1.0" encoding="GB2312" ?>
<LocalEntry>
    <nameOfSeries>温度变送器</nameOfSeries>
    <nameOfModel>TT-100</nameOfModel>
    <nrComForInstrument>3</nrComForInstrument>
</LocalEntry>
)");

ConfigSetFolder::ConfigSetFolder()
{
    // mkpath creates both nested folders in one call; PathOf places every file there.
    QDir().mkpath(m_dir.path() + QStringLiteral("/ConfigFile/ConfigXML"));
    Write(QStringLiteral("ModelXml.xml"), kModelXml);
    Write(QStringLiteral("FrameXml.xml"), kFrameXml);
    Write(QStringLiteral("GraduationXml.xml"), kGraduationXml);
    Write(QStringLiteral("AutoSetFlowXml.xml"), kFlowXml);
    Write(QStringLiteral("AboutTextXml.xml"), kAboutXml);
    // The splash file has the same content as the about file.
    Write(QStringLiteral("SplashXml.xml"), kAboutXml);
    Write(QStringLiteral("LocalEntry.xml"), kLocalEntryXml);
}

QString ConfigSetFolder::PathOf(const QString& fileName) const
{
    return m_dir.path() + QStringLiteral("/ConfigFile/ConfigXML/") + fileName;
}

bool ConfigSetFolder::Write(const QString& fileName, const QString& text) const
{
    // The constructor ignores this result; tests that overwrite a file may check it.
    return WriteAnsiFile(PathOf(fileName), text);
}
