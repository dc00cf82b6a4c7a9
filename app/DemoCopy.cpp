/*
 * Copies a demo ConfigFile folder into a target folder and returns whether it did, with a message
 * for the technician. The copy is refused when the target already has a ConfigFile, and when no
 * candidate place holds one the message lists every path that was looked at.
 */
#include "DemoCopy.h"

#include "FileTree.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kConfigFolder = QStringLiteral("ConfigFile");
// An installed program lives in <prefix>/bin, its demo in <prefix>/share/tessel/demo.
const QString kInstalledDemoFromProgram = QStringLiteral("../share/tessel/demo");

// Paths in messages are cleaned and use the platform's separators, so "a/./b/../c" is shown as
// "a\c" on Windows.
QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

DemoCopy::Result DemoCopy::Make(const QString& targetDir, const QString& programDir, const QString& sourceDemoDir)
{
    const QString target = QDir(targetDir).absoluteFilePath(kConfigFolder);
    // QFileInfo::exists is also true for a plain file named ConfigFile, so that blocks the copy as
    // well.
    if (QFileInfo::exists(target)) {
        return {false, QStringLiteral("%1 already exists; the demo installation was not copied, so that nothing in it "
                                      "is overwritten. Choose another folder or move that one away.")
                           .arg(Shown(target))};
    }

    // The installed location comes first, so it wins when both it and sourceDemoDir hold a demo; a
    // program in /usr/bin looks in /usr/share/tessel/demo.
    QStringList places{QDir::cleanPath(QDir(programDir).filePath(kInstalledDemoFromProgram))};
    if (!sourceDemoDir.isEmpty())
        places.append(sourceDemoDir);
    const QString demo = FindDemo(places);
    if (demo.isEmpty()) {
        QStringList looked;
        for (const QString& place : places)
            looked.append(Shown(place + QLatin1Char('/') + kConfigFolder));
        return {false, QStringLiteral("No demo installation found; looked for %1.").arg(looked.join(QStringLiteral(", ")))};
    }

    const QString source = demo + QLatin1Char('/') + kConfigFolder;
    if (!CopyTree(source, target))
        return {false, QStringLiteral("Could not copy the demo installation %1 to %2.").arg(Shown(source), Shown(target))};
    return {true, QStringLiteral("Copied the demo installation %1 to %2. Start the program in %3 to try it.")
                      .arg(Shown(source), Shown(target), Shown(QDir(targetDir).absolutePath()))};
}

QString DemoCopy::FindDemo(const QStringList& places)
{
    for (const QString& place : places) {
        if (QFileInfo(place + QLatin1Char('/') + kConfigFolder).isDir())
            return QDir::cleanPath(place);
    }
    return {};
}
