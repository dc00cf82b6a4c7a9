#pragma once

#include <QString>
#include <QStringList>

// The engine of "tessel --demo-copy DIR": gives a technician a first installation to try the
// program on, a copy of the demo installation that comes with the program.
class DemoCopy {
public:
    struct Result {
        bool copied = false;
        QString text;  // for the technician: the copy made, or why none was made
    };

    // Copies the demo's ConfigFile/ into targetDir (created when missing), never over a
    // ConfigFile that is already there. The demo is looked for beside the program as
    // installed (programDir/../share/tessel/demo), then in sourceDemoDir, the demo of the
    // source tree a build folder's program was built from.
    static Result Make(const QString& targetDir, const QString& programDir, const QString& sourceDemoDir);

private:
    // The first of places (folders that may hold a ConfigFile/) that holds one; empty if none.
    static QString FindDemo(const QStringList& places);
};
