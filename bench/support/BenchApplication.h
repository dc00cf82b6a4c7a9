#pragma once

#include <QApplication>

// The application of a bench program: its windows on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another, and the program's own log off, so that what it prints
// is the figures.
class BenchApplication : public QApplication {
public:
    BenchApplication(int& argc, char** argv);
};
