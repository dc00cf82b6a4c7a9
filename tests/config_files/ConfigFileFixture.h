#pragma once

#include "QtPrinters.h"

#include <QString>
#include <QTemporaryDir>

// Writes text as code page 936 bytes, the way installation files are stored.
bool WriteAnsiFile(const QString& path, const QString& text);
QByteArray ToAnsiBytes(const QString& text);
QByteArray ReadBytes(const QString& path);

// Restores the language and release mode that a frame file or the loader changes.
class GlobalsGuard {
public:
    GlobalsGuard();
    ~GlobalsGuard();
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;

private:
    QString m_language;
    QString m_release;
};

// A small but complete configuration set in a temporary folder; each file can be
// replaced before a test reads the set.
class ConfigSetFolder {
public:
    ConfigSetFolder();
    QString Dir() const { return m_dir.path(); }
    QString PathOf(const QString& fileName) const;  // e.g. "ModelXml.xml"
    bool Write(const QString& fileName, const QString& text) const;

    static const QString kModelXml;
    static const QString kFrameXml;
    static const QString kGraduationXml;
    static const QString kFlowXml;
    static const QString kAboutXml;
    static const QString kLocalEntryXml;

private:
    QTemporaryDir m_dir;
};
