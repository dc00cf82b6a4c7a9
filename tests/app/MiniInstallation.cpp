/*
 * Writes a minimal configuration set into a temporary folder: one series with model TT-100 using
 * the COMforRegular protocol and flow F, an empty graduation file, one about text, a Frame with
 * every page on, and a local entry remembering port 1. The constructor makes the folder current,
 * and the destructor restores the previous directory. Every file gets the same declaration naming
 * GB2312 and is encoded through ToAnsi, so the bytes and the declared encoding agree. Tests then
 * overwrite or remove single files to break one part of the set.
 */
#include "MiniInstallation.h"

#include "CodePage.h"

#include <QDir>
#include <QFile>

namespace {

// Write prepends this to each file before encoding.
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n";

const char* const kModels =
    "<Models><Series SeriesName=\"温度变送器\" SeriesBitmap=\"\">"
    "<Model modelName=\"TT-100\" modelBitmap=\"\">"
    "<V version=\"1\" typeDlgDevInfo=\"DevInfo_Maple_Zorv\" seiralPortType=\"COMforRegular\" autoSetFlow=\"F\"/>"
    "</Model></Series></Models>";

const char* const kGraduation = "<SMapleZorv/>";
const char* const kFlows = "<Flows><Flow name=\"F\"><S><region>Null</region></S></Flow></Flows>";
const char* const kAbout =
    "<About><T1><Position staticTop=\"10\" staticBottom=\"20\" staticLeft=\"10\" staticRight=\"90\" offsetX=\"0\" offsetY=\"0\"/>"
    "<txtColor txtR=\"0\" txtG=\"0\" txtB=\"0\"/><bakgrndColor bgR=\"0\" bgG=\"0\" bgB=\"0\"/>"
    "<Text>关于 @ohm@</Text><TypeSize>120</TypeSize><Typeface>Sans</Typeface></T1></About>";
const char* const kLocalEntry = "<LocalEntry><nrComForInstrument>1</nrComForInstrument></LocalEntry>";

} // namespace

MiniInstallation::MiniInstallation() : m_previousDir(QDir::currentPath())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("ConfigFile/ConfigXML"));
    QDir::setCurrent(m_dir.path());
    Write(QStringLiteral("ModelXml.xml"), QString::fromUtf8(kModels));
    // The Factory release in English with every page enabled. Tests call WriteFrame again to
    // change the release, the language or the tabs.
    WriteFrame(QStringLiteral("Factory"), QStringLiteral("English"),
               QStringLiteral("<T releaseName=\"Factory\" ModelSelectDlg=\"true\" AutoSetDlg=\"true\" ConfigDlg=\"true\" "
                              "SettingDlg=\"true\" DebugDlg=\"true\" MonitorDlg=\"true\" AboutDlg=\"true\"/>"));
    Write(QStringLiteral("GraduationXml.xml"), QString::fromUtf8(kGraduation));
    Write(QStringLiteral("AutoSetFlowXml.xml"), QString::fromUtf8(kFlows));
    Write(QStringLiteral("AboutTextXml.xml"), QString::fromUtf8(kAbout));
    Write(QStringLiteral("LocalEntry.xml"), QString::fromUtf8(kLocalEntry));
}

MiniInstallation::~MiniInstallation()
{
    QDir::setCurrent(m_previousDir);
}

void MiniInstallation::Write(const QString& name, const QString& text)
{
    // When the file cannot be opened, nothing is written and no error is reported.
    QFile file(m_dir.filePath(QStringLiteral("ConfigFile/ConfigXML/") + name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(ToAnsi(QString::fromUtf8(kDeclaration) + text));
}

// Removing a file that does not exist only makes QFile::remove return false, which is ignored.
void MiniInstallation::Remove(const QString& name)
{
    QFile::remove(m_dir.filePath(QStringLiteral("ConfigFile/ConfigXML/") + name));
}

// A null language leaves out the Language attribute entirely, while an empty non-null one writes
// Language="". So QString() and QStringLiteral("") give different frames.
void MiniInstallation::WriteFrame(const QString& release, const QString& language, const QString& tabs)
{
    QString root = QStringLiteral("<Frame Release=\"%1\" Title=\"Tessel 测试\"").arg(release);
    if (!language.isNull())
        root += QStringLiteral(" Language=\"%1\"").arg(language);
    Write(QStringLiteral("FrameXml.xml"),
          root + QStringLiteral("><Tab>") + tabs
              + QStringLiteral("</Tab><SeiralPortType><P NameID=\"COMforRegular\" BaudRate=\"9600\" Parity=\"N\" "
                               "DataBits=\"8\" StopBits=\"0\"/></SeiralPortType></Frame>"));
}
