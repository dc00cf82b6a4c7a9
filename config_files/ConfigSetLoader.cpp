/*
 * Drives the start-up reading of the configuration set from one table of steps. Each step names a
 * file relative to the base folder, a reader that fills part of the configuration data from the
 * full path, and the two texts of its failure message. Load and LoadEvery share Run, which clears
 * the language and release mode and then walks the table in order. It passes over failed steps
 * that have no message texts and collects the others with the last XML problem. Files() walks the
 * same table, so the set it names matches what is read.
 */
#include "ConfigSetLoader.h"

#include "AutoSetFlowXmlReader.h"
#include "ConfigLog.h"
#include "FrameXmlReader.h"
#include "GraduationXmlReader.h"
#include "Language.h"
#include "LocalEntryFile.h"
#include "ModelXmlReader.h"
#include "SplashXmlReader.h"
#include "XmlFile.h"

#include <utility>

namespace {

// One row of kSteps. A null English text marks a step whose reader result does not count.
struct LoadStep {
    const char* file;
    bool (*read)(const QString& path, CConfigXmlData& data);
    // Null: the file's result is ignored.
    const char* englishFailure;
    const char* chineseFailure;
};

// Rows run in this order, and Files() reports the same order. The frame file's reader is the one
// here that sets g_strLanguage, so moving its row changes the language of the failures before it.
const LoadStep kSteps[] = {
    {"ConfigFile/ConfigXML/ModelXml.xml",
     [](const QString& path, CConfigXmlData& data) { return ReadModelXml(path, data.seriesList); },
     "ModelXml Read Failure，Please Check The File!", "ModelXml读取失败，请检查文件是否有误！"},
    {"ConfigFile/ConfigXML/FrameXml.xml",
     [](const QString& path, CConfigXmlData& data) { return ReadFrameXml(path, data); },
     "FrameXml Read Failure，Please Check The File!", "FrameXml读取失败，请检查文件是否有误！"},
    {"ConfigFile/ConfigXML/GraduationXml.xml",
     [](const QString& path, CConfigXmlData& data) {
         // One pass over the graduation file fills the tables of all three families.
         return ReadGraduationXml(path, data.graduationMapleZorv, data.graduationCedar, data.graduationVeskVMA);
     },
     "GraduationXml Read Failure，Please Check The File!", "GraduationXml读取失败，请检查文件是否有误！"},
    {"ConfigFile/ConfigXML/AutoSetFlowXml.xml",
     [](const QString& path, CConfigXmlData& data) { return ReadAutoSetFlowXml(path, data.flows); },
     "AutoSetFlowXml Read Failure，Please Check The File!", "AutoSetFlowXml读取失败，请检查文件是否有误！"},
    {"ConfigFile/ConfigXML/AboutTextXml.xml",
     [](const QString& path, CConfigXmlData& data) { return ReadSplashXml(path, data.aboutTexts, data.aboutBitmaps); },
     "AboutTextXml Read Failure，Please Check The File!", "AboutTextXml读取失败，请检查文件是否有误！"},
    {"ConfigFile/ConfigXML/LocalEntry.xml",
     [](const QString& path, CConfigXmlData& data) { return ReadLocalEntry(path, data.localEntry); },
     nullptr, nullptr},
};

} // namespace

ConfigSetLoader::ConfigSetLoader(QString baseDir)
    : m_baseDir(std::move(baseDir))
{
}

std::optional<ConfigSetLoader::Failure> ConfigSetLoader::Load(CConfigXmlData& data) const
{
    // With stopAtFailure true the list holds at most one failure.
    const QList<Failure> failures = Run(data, true);
    if (failures.isEmpty())
        return std::nullopt;
    return failures.first();
}

QList<ConfigSetLoader::Failure> ConfigSetLoader::LoadEvery(CConfigXmlData& data) const
{
    return Run(data, false);
}

QList<ConfigSetLoader::Failure> ConfigSetLoader::Run(CConfigXmlData& data, bool stopAtFailure) const
{
    // Cleared before any reader runs, so a language or release mode left by an earlier load cannot
    // word this load's messages.
    g_strLanguage.clear();
    g_strRelease.clear();
    QList<Failure> failures;
    for (const LoadStep& step : kSteps) {
        const QString path = PathOf(step.file);
        qCDebug(lcConfigFiles) << "reading" << path;
        // Example: a LocalEntry.xml that does not read yields no failure. With stopAtFailure
        // false, a FrameXml.xml that does not read is recorded and the loop goes on to the
        // graduation file.
        if (step.read(path, data) || !step.englishFailure)
            continue;
        // The message is chosen by Tr with the language set by the readers that already ran. The
        // detail is taken right after the failing reader returned.
        failures.append({QString::fromLatin1(step.file), Tr(step.englishFailure, step.chineseFailure), LastXmlProblem()});
        if (stopAtFailure)
            break;
    }
    return failures;
}

// Built from kSteps, so the list includes LocalEntry.xml even though its failures are never
// reported.
QStringList ConfigSetLoader::Files()
{
    QStringList files;
    for (const LoadStep& step : kSteps)
        files.append(QString::fromLatin1(step.file));
    return files;
}

QString ConfigSetLoader::FailureCaption()
{
    return QStringLiteral("error");
}

QString ConfigSetLoader::PathOf(const char* file) const
{
    const QString relative = QString::fromLatin1(file);
    // An empty base gives the relative path, which resolves against the current directory.
    // Otherwise, a base "/data/set" gives "/data/set/ConfigFile/ConfigXML/ModelXml.xml".
    return m_baseDir.isEmpty() ? relative : m_baseDir + QLatin1Char('/') + relative;
}
