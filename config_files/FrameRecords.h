#pragma once

#include <QString>

// Serial settings of one protocol (or of the multimeter line), found by NameID.
struct SerialPortTypeRecord {
    QString NameID;
    int BaudRate = 0;
    QString Parity;
    int DataBits = 0;
    int StopBits = 0;
};

// Which function pages one release mode shows.
struct FrameTabRecord {
    QString releaseName;
    bool showModelSelect = false;
    bool showAutoSet = false;
    bool showConfig = false;
    bool showSetting = false;
    bool showMonitor = false;
    bool showDebug = false;
    bool showAbout = false;
};

// Button pictures and text of the frame file; read and kept, shown nowhere.
struct FrameButtonRecord {
    QString Normal;
    QString Hot;
    QString BtnText;
};

// The user's last choice, remembered between runs.
struct LocalEntryRecord {
    int nrComForInstrument = 0;
    int nrComForKeithley2000 = 0;
    QString nameOfSeries;
    QString nameOfModel;
    QString extendIP;
    int myPort = 0;
    int extendPort = 0;
};
