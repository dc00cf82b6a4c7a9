#pragma once

#include "AutoSetFlowRecords.h"
#include "FrameRecords.h"
#include "GraduationRecords.h"
#include "ModelRecords.h"
#include "SplashRecords.h"

#include <QList>
#include <QString>

// Everything read from the configuration files, and the current selection. One instance
// lives for the whole run (ConfigData()); the start-up loader fills it on its own thread
// before the user-interface thread reads it, and afterwards only the user-interface
// thread touches it.
class CConfigXmlData {
public:
    QList<SeriesRecord> seriesList;
    QList<SerialPortTypeRecord> serialPortTypes;
    QString title;
    QList<FrameTabRecord> frameTabs;
    QList<FrameButtonRecord> frameButtons;
    LocalEntryRecord localEntry;
    QList<GraduationGroup> graduationMapleZorv;
    QList<GraduationGroup> graduationCedar;
    QList<GraduationGroup> graduationVeskVMA;
    QList<AutoSetFlowRecord> flows;
    QList<SplashTextRecord> splashTexts;
    QList<SplashBitmapRecord> splashBitmaps;
    QList<SplashTextRecord> aboutTexts;
    QList<SplashBitmapRecord> aboutBitmaps;

    int currentSeriesIndex = -1;
    int currentModelIndex = -1;
    QString currentSeriesName;
    QString currentModelName;
    int currentPort = 0;
    ModelVersionRecord currentModel;
    QList<AutoSetStep> currentSteps;
    AutoSetStep remoteCommand;
};

// The process-wide configuration data.
CConfigXmlData& ConfigData();
