/*
 * Builds a text report on a configuration directory. Check loads every file into its own
 * CConfigXmlData, appends lines describing what was read, then runs the consistency checks,
 * collecting problems separately. Finish puts the problem list after the lines. Checks that need a
 * file skip themselves when that file failed to load, using the set of unread files. Page and
 * feature names are compared against the vocabulary passed in.
 */
#include "ConfigSetChecker.h"

#include "ConfigSetLoader.h"
#include "FrameXmlReader.h"
#include "Language.h"
#include "LocalEntryFile.h"
#include "ModelXmlReader.h"
#include "SplashXmlReader.h"

#include <QDir>
#include <algorithm>
#include <utility>

namespace {

// These paths are relative to the checked directory. They must equal the names ConfigSetLoader
// gives in its failures and in Files(), because WasRead compares them as strings.
const QString kModelFile = QStringLiteral("ConfigFile/ConfigXML/ModelXml.xml");
const QString kFrameFile = QStringLiteral("ConfigFile/ConfigXML/FrameXml.xml");
const QString kGraduationFile = QStringLiteral("ConfigFile/ConfigXML/GraduationXml.xml");
const QString kFlowFile = QStringLiteral("ConfigFile/ConfigXML/AutoSetFlowXml.xml");
const QString kLocalEntryFile = QStringLiteral("ConfigFile/ConfigXML/LocalEntry.xml");
const QString kSplashFile = QStringLiteral("ConfigFile/ConfigXML/SplashXml.xml");

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

using V = ModelVersionRecord;
using Field = BindingVocabulary::Field;

// How a binding name that selects nothing in this build is reported.
struct Miss {
    const char* english;
    const char* chinese;
};
// %1 receives the attribute name and %2 the quoted binding name, e.g. ": typeDlgInput "Foo"
// selects no page".
constexpr Miss kNoPage{": %1 %2 selects no page", "：%1 %2 不对应本程序的任何页面"};
constexpr Miss kNoFeature{": %1 %2 selects no device feature", "：%1 %2 不对应本程序的任何设备功能"};

// The binding fields checked, each with its message; only typeFeature gets the feature wording.
const struct {
    Field field;
    const Miss* miss;
} kBindings[] = {
    {&V::typeDlgDevInfo, &kNoPage},         {&V::typeDlgInput, &kNoPage},
    {&V::typeDlgOutput, &kNoPage},          {&V::typeDlgSetCalibrate, &kNoPage},
    {&V::typeDlgDebugGetPara, &kNoPage},    {&V::typeDlgDebugCalculator, &kNoPage},
    {&V::typeDlgMonitorOutput, &kNoPage},   {&V::typeFeature, &kNoFeature},
};

// True when the attribute's member variant holds exactly this field pointer; other alternatives
// never match.
bool Fills(const XmlField<ModelVersionRecord>& attribute, Field field)
{
    const auto* member = std::get_if<Field>(&attribute.member);
    return member && *member == field;
}

QLatin1String AttributeName(Field field)
{
    for (const XmlField<ModelVersionRecord>& attribute : ModelVersionAttributes()) {
        if (Fills(attribute, field))
            return QLatin1String(attribute.name);
    }
    // Empty when no attribute fills the field, which leaves %1 blank in the message.
    return QLatin1String();
}

} // namespace

ConfigSetChecker::Report ConfigSetChecker::Check(const QString& dir, const BindingVocabulary& vocabulary)
{
    // ReadFiles must run first, because it fills m_data and the unread-file set that every later
    // step consults. The Describe steps only add report lines, and the Check steps only add
    // problems.
    ConfigSetChecker checker(dir, vocabulary);
    checker.ReadFiles();
    checker.DescribeSettings();
    checker.DescribeCatalogue();
    checker.DescribePortTypes();
    checker.DescribeGraduations();
    checker.DescribeFlows();
    checker.CheckCatalogue();
    checker.CheckFlowsAreUsed();
    return checker.Finish();
}

ConfigSetChecker::ConfigSetChecker(QString dir, const BindingVocabulary& vocabulary)
    : m_dir(dir.isEmpty() ? QStringLiteral(".") : std::move(dir))
    , m_vocabulary(vocabulary)
{
}

// Every file is read, also after a failure, so that one run shows every broken file.
void ConfigSetChecker::ReadFiles()
{
    const QList<ConfigSetLoader::Failure> failures = ConfigSetLoader(m_dir).LoadEvery(m_data);
    // The heading is written after loading, yet it is still the first line of the report.
    Line(0, Tr("Configuration set in %1", "配置文件检查：%1").arg(QDir(m_dir).absolutePath()));
    for (const ConfigSetLoader::Failure& failure : failures) {
        // A failed file is remembered, so later checks that depend on it stay quiet instead of
        // reporting every missing entry.
        m_unreadFiles.insert(failure.file);
        Problem(failure.detail.isEmpty() ? QStringLiteral("%1: %2").arg(failure.file, failure.message)
                                         : QStringLiteral("%1: %2 (%3)").arg(failure.file, failure.message, failure.detail));
    }
    for (const QString& file : ConfigSetLoader::Files()) {
        // LocalEntry is skipped here and read on its own below, because missing it is only noted,
        // not counted as a problem.
        if (file == kLocalEntryFile)
            continue;
        Line(1, QStringLiteral("%1: %2").arg(file, WasRead(file) ? Tr("read", "已读取") : Tr("NOT READ", "读取失败")));
    }
    LocalEntryRecord entry;
    if (!ReadLocalEntry(m_dir + QLatin1Char('/') + kLocalEntryFile, entry))
        Line(1, kLocalEntryFile + Tr(": not read; the program starts without a remembered choice",
                                     "：未读取；程序启动时没有上次的选择"));
    QList<SplashTextRecord> texts;
    QList<SplashBitmapRecord> bitmaps;
    // The splash file is read here only to tell whether it loads; its content is discarded, and a
    // failure is only noted.
    if (!ReadSplashXml(m_dir + QLatin1Char('/') + kSplashFile, texts, bitmaps))
        Line(1, kSplashFile + Tr(": not read; the program starts without a splash window", "：未读取；程序启动时不显示欢迎界面"));
}

void ConfigSetChecker::DescribeSettings()
{
    // The title comes from the frame file, while release and language are globals shown as they
    // stand.
    if (!WasRead(kFrameFile))
        return;
    Line(0, Tr("Release %1, language %2, title %3", "发布模式 %1，语言 %2，标题 %3")
                .arg(Quoted(g_strRelease), Quoted(g_strLanguage), Quoted(m_data.title)));
}

void ConfigSetChecker::DescribeCatalogue()
{
    Line(0, Tr("Series: %1", "系列：%1").arg(m_data.seriesList.size()));
    for (const SeriesRecord& series : std::as_const(m_data.seriesList)) {
        Line(1, Quoted(series.SeriesName));
        for (const ModelRecord& model : series.models) {
            Line(2, Tr("model %1, versions: %2", "型号 %1，版本数：%2").arg(Quoted(model.modelName)).arg(model.versions.size()));
            for (const ModelVersionRecord& version : model.versions) {
                QStringList bindings;
                // Every attribute except version is listed as name=value, so each version line
                // shows all its bindings.
                for (const XmlField<ModelVersionRecord>& attribute : ModelVersionAttributes()) {
                    if (!Fills(attribute, &V::version))
                        bindings.append(QStringLiteral("%1=%2").arg(QLatin1String(attribute.name),
                                                                    XmlFieldText(version, attribute)));
                }
                Line(3, Quoted(version.version) + QStringLiteral(": ") + bindings.join(QStringLiteral(", ")));
            }
        }
    }
}

void ConfigSetChecker::DescribePortTypes()
{
    Line(0, Tr("Serial port types: %1", "串口类型：%1").arg(m_data.serialPortTypes.size()));
    for (const SerialPortTypeRecord& type : std::as_const(m_data.serialPortTypes))
        Line(1, QString::asprintf("%s: %d baud, parity %s, %d data bits, stop bits %d", qUtf8Printable(type.NameID),
                                  type.BaudRate, qUtf8Printable(type.Parity), type.DataBits, type.StopBits));
}

void ConfigSetChecker::DescribeGraduations()
{
    // The three graduation lists are labelled with fixed family names; each group line shows its
    // code and entry count.
    const std::pair<const char*, const QList<GraduationGroup>*> families[] = {
        {"SMapleZorv", &m_data.graduationMapleZorv},
        {"SCedar", &m_data.graduationCedar},
        {"VeskVMA", &m_data.graduationVeskVMA},
    };
    Line(0, Tr("Graduation groups:", "分度号组："));
    for (const auto& [family, groups] : families) {
        for (const GraduationGroup& group : *groups)
            Line(1, Tr("%1 %2 (code %3): %4 entries", "%1 %2（代码 %3）：%4 项")
                        .arg(QLatin1String(family), Quoted(group.proType))
                        .arg(group.proTypeCode)
                        .arg(group.entries.size()));
    }
}

void ConfigSetChecker::DescribeFlows()
{
    Line(0, Tr("Flows: %1", "流程：%1").arg(m_data.flows.size()));
    for (const AutoSetFlowRecord& flow : std::as_const(m_data.flows))
        Line(1, Tr("%1: %2 steps", "%1：%2 步").arg(Quoted(flow.name)).arg(flow.steps.size()));
}

void ConfigSetChecker::CheckCatalogue()
{
    for (const SeriesRecord& series : std::as_const(m_data.seriesList)) {
        const QString seriesWhere = Tr("series %1", "系列 %1").arg(Quoted(series.SeriesName));
        // Empty series and empty model lists are problems, because a version is needed to start
        // communication.
        if (series.models.isEmpty())
            Problem(seriesWhere + Tr(": has no model", "：没有型号"));
        for (const ModelRecord& model : series.models) {
            const QString modelWhere = seriesWhere + Tr(", model %1", "，型号 %1").arg(Quoted(model.modelName));
            if (model.versions.isEmpty())
                Problem(modelWhere + Tr(": has no version, so it cannot be started", "：没有版本，无法启动通讯"));
            for (const ModelVersionRecord& version : model.versions)
                CheckVersion(modelWhere + Tr(", version %1", "，版本 %1").arg(Quoted(version.version)), version);
        }
    }
}

void ConfigSetChecker::CheckVersion(const QString& where, const ModelVersionRecord& version)
{
    // An empty name is how a file says "no such page" (a family without a monitor page).
    for (const auto& binding : kBindings) {
        // A member pointer read: binding.field selects the string inside this version.
        const QString& name = version.*binding.field;
        // Empty names pass; a non-empty name must appear in the vocabulary list for this field.
        if (!name.isEmpty() && !Selects(binding.field, name))
            Problem(where + Tr(binding.miss->english, binding.miss->chinese).arg(AttributeName(binding.field), Quoted(name)));
    }
    if (WasRead(kFrameFile)) {
        // A port type missing from the frame file is reported, and only a port type that is found
        // is then tested against the protocol names. So one version gets at most one port problem.
        if (!FindSerialPortType(version.seiralPortType, m_data))
            Problem(where + Tr(": serial port type %1 is not in the frame file", "：串口类型 %1 不在FrameXml中")
                                .arg(Quoted(version.seiralPortType)));
        else if (!m_vocabulary.protocols.contains(version.seiralPortType))
            Problem(where + Tr(": serial port type %1 is none of the protocols %2", "：串口类型 %1 不是通讯协议 %2 之一")
                                .arg(Quoted(version.seiralPortType), m_vocabulary.protocols.join(QStringLiteral(", "))));
    }
    // A version without a flow name is not checked; otherwise the name must equal some flow's name
    // exactly.
    if (WasRead(kFlowFile) && !version.autoSetFlow.isEmpty()) {
        const bool found = std::any_of(m_data.flows.cbegin(), m_data.flows.cend(),
                                       [&](const AutoSetFlowRecord& flow) { return flow.name == version.autoSetFlow; });
        if (!found)
            Problem(where + Tr(": flow %1 is not in the flow file", "：流程 %1 不在AutoSetFlowXml中").arg(Quoted(version.autoSetFlow)));
    }
}

void ConfigSetChecker::CheckFlowsAreUsed()
{
    // Needs both files; with either one unread, every flow would look unused or there would be no
    // flows to check.
    if (!WasRead(kModelFile) || !WasRead(kFlowFile))
        return;
    QSet<QString> named;
    for (const SeriesRecord& series : std::as_const(m_data.seriesList)) {
        for (const ModelRecord& model : series.models) {
            for (const ModelVersionRecord& version : model.versions)
                named.insert(version.autoSetFlow);
        }
    }
    for (const AutoSetFlowRecord& flow : std::as_const(m_data.flows)) {
        if (!named.contains(flow.name))
            Problem(Tr("flow %1: no model names it", "流程 %1：没有型号使用它").arg(Quoted(flow.name)));
    }
}

ConfigSetChecker::Report ConfigSetChecker::Finish() const
{
    QStringList lines = m_lines;
    // The report text ends in a newline, and its flag is true only when no problem was found;
    // descriptive lines do not affect it.
    if (m_problems.isEmpty()) {
        lines.append(Tr("No problems found.", "未发现问题。"));
    } else {
        lines.append(Tr("Problems: %1", "问题：%1").arg(m_problems.size()));
        for (const QString& problem : m_problems)
            lines.append(QStringLiteral("  - ") + problem);
    }
    return {lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), m_problems.isEmpty()};
}

void ConfigSetChecker::Line(int indent, const QString& text)
{
    // Two spaces per level: indent 3 gives six leading spaces.
    m_lines.append(QString(indent * 2, QLatin1Char(' ')) + text);
}

void ConfigSetChecker::Problem(const QString& text)
{
    m_problems.append(text);
}

bool ConfigSetChecker::Selects(BindingVocabulary::Field field, const QString& name) const
{
    // The first entry for the field decides. A field missing from the vocabulary selects nothing,
    // so every non-empty name for it becomes a problem.
    for (const auto& [selectingField, names] : m_vocabulary.selecting) {
        if (selectingField == field)
            return names.contains(name);
    }
    return false;
}

bool ConfigSetChecker::WasRead(const QString& file) const
{
    // Any file never reported as failing counts as read, including files outside the loader's
    // list.
    return !m_unreadFiles.contains(file);
}
