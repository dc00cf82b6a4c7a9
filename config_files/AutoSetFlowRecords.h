#pragma once

#include <QList>
#include <QString>

// One step of an automatic calibration flow, or one command of the remote control.
struct AutoSetStep {
    QString CommandStr;
    QString modelName;
    QString region;
    QString actionCommand;
    QString targetObject;
    QString valueRecv;
    QString valueSend;
    QString statusCode;
    QString timeStamp;
};

struct AutoSetFlowRecord {
    QString name;
    QList<AutoSetStep> steps;
};
