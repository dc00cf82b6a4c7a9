#pragma once

#include <QString>
#include <QTemporaryDir>

// A small configuration set in a temporary folder, written as code page 936 files,
// that the test can break file by file. Makes the folder the current directory while
// the object lives.
class MiniInstallation {
public:
    MiniInstallation();
    ~MiniInstallation();

    QString Path() const { return m_dir.path(); }
    // Writes ConfigFile/ConfigXML/<name> with the given (UTF-8) text, GBK encoded.
    void Write(const QString& name, const QString& text);
    void Remove(const QString& name);
    // Frame file with the given release, language and Tab entries (raw XML elements).
    void WriteFrame(const QString& release, const QString& language, const QString& tabs);

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};
