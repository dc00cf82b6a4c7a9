#pragma once

class QWidget;

// Opens the help file "ConfigFile/splash/Tessel.chm" of the current directory with the
// desktop's viewer, or says that it is missing.
void OpenHelp(QWidget* owner);
