#pragma once

#include <QString>
#include <QStringList>

class SimulatedLine;

// The simulator's control channel: one text command per line, changing faults, the meter
// reading, the registers and the line while the device runs. Every command answers with
// text whose last line is "ok" (maybe followed by a result) or "error: " and the reason.
class ControlCommands {
public:
    explicit ControlCommands(SimulatedLine& line, QString memoryFile = {});

    QString Execute(const QString& commandLine);
    bool QuitRequested() const { return m_quit; }

    // One line per command: its usage and what it does.
    static QString Help();

private:
    using Handler = QString (ControlCommands::*)(const QStringList& arguments);
    struct Command {
        const char16_t* name;
        int minArguments;
        int maxArguments;
        const char16_t* usage;
        const char16_t* meaning;
        Handler handler;
    };
    static const Command kCommands[];

    QString ShowHelp(const QStringList& arguments);
    QString SetFault(const QStringList& arguments);
    QString SetMeter(const QStringList& arguments);
    QString Get(const QStringList& arguments);
    QString Set(const QStringList& arguments);
    QString Live(const QStringList& arguments);
    QString Dump(const QStringList& arguments);
    QString Save(const QStringList& arguments);
    QString Load(const QStringList& arguments);
    QString SetPacing(const QStringList& arguments);
    QString SetBaud(const QStringList& arguments);
    QString SetTurnaround(const QStringList& arguments);
    QString SetMode(const QStringList& arguments);
    QString SetPasswords(const QStringList& arguments);
    QString SetSlave(const QStringList& arguments);
    QString HangUp(const QStringList& arguments);
    QString Replug(const QStringList& arguments);
    QString Status(const QStringList& arguments);
    QString Requests(const QStringList& arguments);
    QString Quit(const QStringList& arguments);

    QString MemoryPath(const QStringList& arguments) const { return arguments.value(0, m_memoryFile); }

    SimulatedLine& m_line;
    QString m_memoryFile;
    bool m_quit = false;
};
