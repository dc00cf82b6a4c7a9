// Start-up loading of a large configuration set: the time the loader needs for the six
// files, and its ratio to TinyXML merely parsing the same files (goal: below 1.5).

#include "CConfigXmlData.h"
#include "CodePage.h"
#include "ConfigSetLoader.h"
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <tinyxml.h>
#include <vector>

namespace {

// 12 series of 40 models with 2 versions each give 480 models and 960 versions; 3 families of 14
// groups of 4 entries give 168 entries, each with two 1600-value tables and one 120-value table,
// 557,760 integers in all.
constexpr int kSeries = 12;
constexpr int kModelsPerSeries = 40;
constexpr int kVersionsPerModel = 2;
constexpr int kGroupsPerFamily = 14;
constexpr int kEntriesPerGroup = 4;
constexpr int kTableLength = 1600;
constexpr int kCjcTableLength = 120;
constexpr int kFlows = 60;
constexpr int kStepsPerFlow = 40;
constexpr int kRuns = 7;

// Every generated file starts with this declaration; WriteSet encodes each text through ToAnsi
// rather than as UTF-8.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n";

QString ModelXml()
{
    // Each version refers to one of the FlowXml flows through autoSetFlow, and to the serial port
    // type COMforCedar that FrameXml declares.
    QString xml = QLatin1String(kDeclaration) + QStringLiteral("<ModelList>\n");
    for (int s = 0; s < kSeries; ++s) {
        xml += QStringLiteral("    <Series SeriesName=\"温度变送器系列%1\" SeriesBitmap=\"ConfigFile/pic/series%1.bmp\">\n").arg(s);
        for (int m = 0; m < kModelsPerSeries; ++m) {
            // The series and model digits are joined with no separator: series 1, model 3 gives
            // TT-13, the model LocalEntryXml names.
            xml += QStringLiteral("        <Model modelName=\"TT-%1%2\" modelBitmap=\"ConfigFile/pic/model%1_%2.png\">\n").arg(s).arg(m);
            for (int v = 0; v < kVersionsPerModel; ++v) {
                // The flow index runs over series and model: series 1, model 3 is 1 * 40 + 3 = 43,
                // so Flow43; the modulo keeps every reference within Flow0 to Flow59.
                xml += QStringLiteral(
                           "            <Version version=\"%1.0\" typeDlgDevInfo=\"DevInfo_Cedar\" typeDlgInput=\"InputInfo_Cedar\" "
                           "typeDlgOutput=\"OutputInfo_Cedar\" typeDlgSetCalibrate=\"SetCalibrate_Cedar\" "
                           "typeDlgDebugGetPara=\"DebugGetPara_Cedar\" typeDlgDebugCalculator=\"DebugCalculator_Cedar\" "
                           "typeDlgMonitorOutput=\"Monitor_Cedar\" typeFeature=\"Feature_Cedar\" seiralPortType=\"COMforCedar\" "
                           "autoSetFlow=\"Flow%2\">\n")
                           .arg(v + 1)
                           .arg((s * kModelsPerSeries + m) % kFlows);
                // Both family blocks are the same text in every version; only the Version
                // attributes vary.
                xml += QStringLiteral(
                    "                <SMapleZorv inputType=\"RTD\" solutionMCU=\"C8051F350\" numOfCH=\"2In2Out\" TableGroup=\"G1\" isLoopPower=\"No\">\n"
                    "                    <mVOffset>12</mVOffset><rtdOffset>-3</rtdOffset><mVCoef>1.0025</mVCoef><rtdCoef>0.9987</rtdCoef>\n"
                    "                    <CaliLimitMVMax>10.5</CaliLimitMVMax><CaliLimitMVMin>9.5</CaliLimitMVMin>\n"
                    "                    <CaliLimit4mAMax>4.2</CaliLimit4mAMax><CaliLimit4mAMin>3.8</CaliLimit4mAMin>\n"
                    "                    <CaliLimit20mAMax>20.2</CaliLimit20mAMax><CaliLimit20mAMin>19.8</CaliLimit20mAMin>\n"
                    "                </SMapleZorv>\n"
                    "                <SCedar inputType=\"TC\" numOfCH=\"1In1Out\">\n"
                    "                    <mVOffset>5</mVOffset><mVCoef>1.5</mVCoef><PasswordAA>170</PasswordAA><Password55>85</Password55>\n"
                    "                    <CaliLimitVcc12VMax>12.6</CaliLimitVcc12VMax><CaliLimitVcc12VMin>11.4</CaliLimitVcc12VMin>\n"
                    "                </SCedar>\n"
                    "            </Version>\n");
            }
            xml += QStringLiteral("        </Model>\n");
        }
        xml += QStringLiteral("    </Series>\n");
    }
    return xml + QStringLiteral("</ModelList>\n");
}

QString FrameXml()
{
    // The frame file is fixed: two releases and three serial port types, among them the
    // COMforCedar that the model versions name.
    return QLatin1String(kDeclaration)
           + QStringLiteral(
               "<Frame Release=\"Factory\" Title=\"信号调理器配置软件\" Language=\"Chinese\">\n"
               "    <Tab>\n"
               "        <Factory releaseName=\"Factory\" ModelSelectDlg=\"true\" AutoSetDlg=\"true\" ConfigDlg=\"true\" "
               "SettingDlg=\"true\" MonitorDlg=\"true\" DebugDlg=\"true\" AboutDlg=\"true\" />\n"
               "        <User releaseName=\"User\" AutoSetDlg=\"false\" SettingDlg=\"false\" DebugDlg=\"false\" />\n"
               "    </Tab>\n"
               "    <SeiralPortType>\n"
               "        <Regular NameID=\"COMforRegular\" BaudRate=\"9600\" Parity=\"N\" DataBits=\"8\" StopBits=\"0\" />\n"
               "        <Cedar NameID=\"COMforCedar\" BaudRate=\"19200\" Parity=\"E\" DataBits=\"8\" StopBits=\"0\" />\n"
               "        <Meter NameID=\"COMforKeithley2000\" BaudRate=\"9600\" Parity=\"N\" DataBits=\"8\" StopBits=\"0\" />\n"
               "    </SeiralPortType>\n"
               "</Frame>\n");
}

// Writes length values in an element called name; value i is (seed * 7919 + i * 37) % 65536 -
// 2000, so seed 0 starts -2000, -1963, -1926. Nonnegative seeds keep every value between -2000 and
// 63535.
QString Table(const char* name, int length, int seed)
{
    QString xml = QStringLiteral("            <%1>\n").arg(QLatin1String(name));
    for (int i = 0; i < length; ++i)
        xml += QStringLiteral("                <v>%1</v>\n").arg((seed * 7919 + i * 37) % 65536 - 2000);
    return xml + QStringLiteral("            </%1>\n").arg(QLatin1String(name));
}

QString GraduationXml()
{
    QString xml = QLatin1String(kDeclaration);
    // There is one top-level element per family, so the file holds three roots after the
    // declaration.
    for (const char* family : {"SMapleZorv", "SCedar", "VeskVMA"}) {
        xml += QStringLiteral("<%1>\n").arg(QLatin1String(family));
        for (int g = 0; g < kGroupsPerFamily; ++g) {
            xml += QStringLiteral("    <Group proType=\"Type%1\" proTypeCode=\"%1\">\n").arg(g);
            for (int e = 0; e < kEntriesPerGroup; ++e) {
                // inputTypeCode is g * 16 + e with e below 4, so codes differ within a family:
                // group 2, entry 1 gives 33.
                xml += QStringLiteral(
                           "        <Entry unit=\"@degree@\" inputTypeCode=\"%1\" type=\"K\" strDisplay=\"K型(-200@To@1372@degree@)\" "
                           "max=\"1372.5\" min=\"-200\" rangeMin=\"50\" absoluteError=\"0.5\" relativeError=\"0.001\" "
                           "cJCError=\"1\" interCoef=\"0.25\">\n")
                           .arg(g * 16 + e);
                xml += Table("table", kTableLength, g * 31 + e);
                xml += Table("invTable", kTableLength, g * 17 + e);
                xml += Table("cjcTable", kCjcTableLength, g + e);
                xml += QStringLiteral("        </Entry>\n");
            }
            xml += QStringLiteral("    </Group>\n");
        }
        xml += QStringLiteral("</%1>\n").arg(QLatin1String(family));
    }
    return xml;
}

QString FlowXml()
{
    QString xml = QLatin1String(kDeclaration) + QStringLiteral("<Flows>\n");
    for (int f = 0; f < kFlows; ++f) {
        xml += QStringLiteral("    <Flow name=\"Flow%1\">\n").arg(f);
        // Each %1 in a step takes the step index, so step 7 has targetObject CalibInput7 and
        // valueRecv 7.
        for (int s = 0; s < kStepsPerFlow; ++s)
            xml += QStringLiteral(
                       "        <Step><CommandStr>第%1步 标定</CommandStr><modelName>TT</modelName><region>SettingCalibrate</region>"
                       "<actionCommand>CalibrateToData</actionCommand><targetObject>CalibInput%1</targetObject>"
                       "<valueRecv>%1</valueRecv><valueSend></valueSend><timeStamp>0</timeStamp></Step>\n")
                       .arg(s);
        xml += QStringLiteral("    </Flow>\n");
    }
    return xml + QStringLiteral("</Flows>\n");
}

QString AboutXml()
{
    QString xml = QLatin1String(kDeclaration) + QStringLiteral("<About>\n");
    // The element name and staticTop both take t * 5, and staticBottom takes t * 5 + 4: t = 2
    // gives Line10, running from 10 to 14.
    for (int t = 0; t < 12; ++t)
        xml += QStringLiteral(
                   "    <Line%1><Position staticTop=\"%1\" staticBottom=\"%2\" staticLeft=\"10\" staticRight=\"90\" offsetX=\"0\" offsetY=\"0\" />"
                   "<txtColor txtR=\"0\" txtG=\"0\" txtB=\"0\" /><bakgrndColor bgR=\"255\" bgG=\"255\" bgB=\"255\" />"
                   "<Text>版本说明 %1 @degree@</Text><TypeSize>120</TypeSize><Typeface>宋体</Typeface></Line%1>\n")
                   .arg(t * 5)
                   .arg(t * 5 + 4);
    // SplashBitmap is a second top-level element after About in the same file.
    return xml + QStringLiteral("</About>\n<SplashBitmap>\n    <Logo><Position staticTop=\"60\" /><FilePath>ConfigFile/splash/logo.png</FilePath></Logo>\n</SplashBitmap>\n");
}

QString LocalEntryXml()
{
    // Names series 1 and model TT-13, both of which ModelXml generates.
    return QLatin1String(kDeclaration)
           + QStringLiteral("<LocalEntry>\n    <nameOfSeries>温度变送器系列1</nameOfSeries>\n    <nameOfModel>TT-13</nameOfModel>\n"
                            "    <nrComForInstrument>3</nrComForInstrument>\n</LocalEntry>\n");
}

bool WriteSet(const QString& dir)
{
    // All six files go into ConfigFile/ConfigXML under dir, and mkpath creates any missing
    // parents.
    const QString folder = dir + QStringLiteral("/ConfigFile/ConfigXML/");
    if (!QDir().mkpath(folder))
        return false;
    // Every text is generated before the first file is written.
    const std::pair<const char*, QString> files[] = {
        {"ModelXml.xml", ModelXml()},   {"FrameXml.xml", FrameXml()},         {"GraduationXml.xml", GraduationXml()},
        {"AutoSetFlowXml.xml", FlowXml()}, {"AboutTextXml.xml", AboutXml()}, {"LocalEntry.xml", LocalEntryXml()},
    };
    for (const auto& [name, text] : files) {
        QFile file(folder + QLatin1String(name));
        const QByteArray bytes = ToAnsi(text);
        // A failed open or a short write stops at once with false.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the element at index size / 2: the middle one for kRuns = 7 (index 3), and the upper
    // of the two middles for an even count.
    return values[values.size() / 2];
}

// Milliseconds of one run of work, the median of kRuns runs (after one warm-up run).
template <typename Work>
double MedianMilliseconds(Work work)
{
    // The untimed warm-up run keeps one-off first-run costs out of the median.
    work();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The temporary folder and the set in it are removed when dir goes out of scope at the end of
    // main.
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteSet(dir.path())) {
        std::fprintf(stderr, "cannot write the configuration set\n");
        return 1;
    }
    qint64 totalBytes = 0;
    // ConfigSetLoader::Files gives paths relative to the set's root, so the byte total covers the
    // same files that both measurements read.
    for (const QString& file : ConfigSetLoader::Files())
        totalBytes += QFileInfo(dir.path() + QLatin1Char('/') + file).size();

    bool loaded = true;
    // Each run loads into a fresh CConfigXmlData; Load reports a failure by returning a value.
    const double loaderMs = MedianMilliseconds([&] {
        CConfigXmlData data;
        // Load is called before loaded is read, so every run does the full load even after a
        // failure; loaded stays false once any of the eight runs fails.
        loaded = !ConfigSetLoader(dir.path()).Load(data).has_value() && loaded;
    });
    const double parseMs = MedianMilliseconds([&] {
        for (const QString& file : ConfigSetLoader::Files()) {
            // The parsed document is thrown away, so this times parsing alone, the baseline for
            // the ratio.
            TiXmlDocument document;
            document.LoadFile(QFile::encodeName(dir.path() + QLatin1Char('/') + file).constData());
        }
    });
    // This is checked only after both timings, so a refused set is still timed before the program
    // fails.
    if (!loaded) {
        std::fprintf(stderr, "the loader refused the generated set\n");
        return 1;
    }

    // The printed sizes are computed from the constants, not counted back from what the loader
    // read.
    const int models = kSeries * kModelsPerSeries;
    const int tableIntegers = 3 * kGroupsPerFamily * kEntriesPerGroup * (2 * kTableLength + kCjcTableLength);
    std::printf("configuration set: %d models (%d versions), %d graduation groups, %d table integers, %d flows, %.1f MB\n",
                models, models * kVersionsPerModel, 3 * kGroupsPerFamily, tableIntegers, kFlows, totalBytes / 1e6);
    std::printf("loader, six files:       %8.1f ms (median of %d)\n", loaderMs, kRuns);
    std::printf("TinyXML LoadFile only:   %8.1f ms (median of %d)\n", parseMs, kRuns);
    std::printf("ratio loader / LoadFile: %8.2f (goal < 1.5)\n", loaderMs / parseMs);
    return 0;
}
