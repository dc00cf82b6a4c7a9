#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The real tessel binary in a temporary installation (a copy of the demo data), with
// message boxes answered and logged to a file instead of shown.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();

    bool Ready() const { return m_ready; }
    QString Dir() const { return m_dir.path(); }
    QString MessageLog() const;

    // Starts the program with these arguments on the given X display ("" for offscreen).
    void Start(const QStringList& arguments, const QString& display = QString());
    // Runs it to the end (at most timeoutMs) and gives its exit code, -1 on a time-out.
    int RunToEnd(const QStringList& arguments, int timeoutMs, QByteArray* output = nullptr);
    QProcess& Process() { return m_process; }

    static QString Binary();

private:
    QProcessEnvironment Environment(const QString& display) const;

    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
};
