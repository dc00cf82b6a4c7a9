#pragma once

#include "CConfigXmlData.h"

#include <QList>
#include <QString>
#include <optional>

// Reads the start-up set of configuration files into the configuration data, in the fixed
// order model catalogue, frame file, graduation tables, flows, about texts, local entry.
// It shows nothing: the caller shows a failure's message (caption FailureCaption()). It
// starts from an empty language and release mode, as a fresh start does, so that the
// language of a message is the one known at the moment of the failure (a model catalogue
// failure is always reported in Chinese, before the frame file has set the language).
class ConfigSetLoader {
public:
    struct Failure {
        QString file;     // as listed by Files(), e.g. "ConfigFile/ConfigXML/ModelXml.xml"
        QString message;  // the program's message, in the language of that moment
        QString detail;   // why, for the log and the check: "line 3, column 1: ..."
    };

    // baseDir holds ConfigFile/; empty means the current directory.
    explicit ConfigSetLoader(QString baseDir = QString());

    // Stops at the first file that does not read. The local entry's result is ignored.
    std::optional<Failure> Load(CConfigXmlData& data = ConfigData()) const;
    // Reads every file, also after a failure, and lists every failure; for the check.
    QList<Failure> LoadEvery(CConfigXmlData& data) const;

    // The files of the set in loading order, relative to the base folder.
    static QStringList Files();
    static QString FailureCaption();

private:
    QList<Failure> Run(CConfigXmlData& data, bool stopAtFailure) const;
    QString PathOf(const char* file) const;

    QString m_baseDir;
};
