#pragma once

#include "GraduationRecords.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Model settings of the Maple and Zorv families.
struct SMapleZorvBlock {
    QString inputType;
    QString solutionMCU;
    QString numOfCH;
    int mVOffset = 0;
    int rtdOffset = 0;
    double mVCoef = 0.0;
    double rtdCoef = 0.0;
    QString TableGroup;
    QString isLoopPower;
    double CaliLimitMVMax = 0.0;
    double CaliLimitMVMin = 0.0;
    double CaliLimitRtdMax = 0.0;
    double CaliLimitRtdMin = 0.0;
    double CaliLimit4mAMax = 0.0;
    double CaliLimit4mAMin = 0.0;
    double CaliLimit20mAMax = 0.0;
    double CaliLimit20mAMin = 0.0;
};

// Model settings of the Cedar and Larch families.
struct SCedarBlock {
    QString inputType;
    QString numOfCH;
    int mVOffset = 0;
    int rtdOffset = 0;
    double mVCoef = 0.0;
    double rtdCoef = 0.0;
    double CaliLimitMVMax = 0.0;
    double CaliLimitMVMin = 0.0;
    double CaliLimitRtdMax = 0.0;
    double CaliLimitRtdMin = 0.0;
    double CaliLimit4mAMax = 0.0;
    double CaliLimit4mAMin = 0.0;
    double CaliLimit20mAMax = 0.0;
    double CaliLimit20mAMin = 0.0;
    double CaliLimitVcc12VMax = 0.0;
    double CaliLimitVcc12VMin = 0.0;
    double CaliLimitVcc3VMax = 0.0;
    double CaliLimitVcc3VMin = 0.0;
    // Start and end byte of the Cedar frame outside the factory release.
    quint8 PasswordAA = 0;
    quint8 Password55 = 0;
};

// Model settings of the Birch family (also read by the Rowan calibration page).
struct SBirchBlock {
    QString numOfCH;
    int CaliLimitInput20mAMax = 0;
    int CaliLimitInput20mAMin = 0;
    int CaliLimitInput10VMax = 0;
    int CaliLimitInput10VMin = 0;
    double CaliLimitOutput20mAMax = 0.0;
    double CaliLimitOutput20mAMin = 0.0;
    double CaliLimitOutput10VMax = 0.0;
    double CaliLimitOutput10VMin = 0.0;
    double CaliLimitOutput4mAMax = 0.0;
    double CaliLimitOutput4mAMin = 0.0;
    // Limits of the voltage-mode low output point (1 V). No element of the model file
    // fills them; the calibration page reads them.
    double CaliLimitOutput1VMax = 0.0;
    double CaliLimitOutput1VMin = 0.0;
};

// Model settings of the Alder family.
struct SAlderBlock {
    QString inputType;
    QString outputType;
    QString numOfCH;
};

// One version of a model: the binding names that choose its pages, feature, flow and
// serial port type, and its family settings.
struct ModelVersionRecord {
    QString version;
    QString typeDlgDevInfo;
    QString typeDlgInput;
    QString typeDlgOutput;
    QString typeDlgSetCalibrate;
    QString typeDlgDebugGetPara;
    QString typeDlgDebugCalculator;
    QString typeDlgMonitorOutput;
    QString typeFeature;
    QString autoSetFlow;
    SMapleZorvBlock SMapleZorv;
    SCedarBlock SCedar;
    SBirchBlock SBirch;
    QString SModbusVeskType;
    SAlderBlock SAlder;
    // The graduation entries chosen on the configuration pages; never read from the file.
    GraduationRecord currentGraduationMapleZorv;
    GraduationRecord currentGraduationCedar;
    GraduationRecord currentGraduationVeskVMA;
    QString seiralPortType;
};

struct ModelRecord {
    QString modelName;
    QString modelBitmap;
    QList<ModelVersionRecord> versions;
};

struct SeriesRecord {
    QString SeriesName;
    QString SeriesBitmap;
    QList<ModelRecord> models;
};
