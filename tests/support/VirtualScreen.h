#pragma once

#include <QProcess>
#include <QString>

// An Xvfb display for whole-program tests that must see a real window. Xvfb picks a
// free display number itself (-displayfd); the server ends with the object.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    bool IsRunning() const { return !m_display.isEmpty(); }
    QString Display() const { return m_display; }  // e.g. ":5"

    // Titles of the top-level windows currently mapped on the screen.
    QStringList WindowTitles() const;
    // Waits (polling, at most timeoutMs) until a window with this title is mapped.
    bool WaitForWindow(const QString& title, int timeoutMs) const;
    // Writes a PNG of the whole screen.
    bool Screenshot(const QString& pngPath) const;

private:
    QProcess m_server;
    QString m_display;
};
