#pragma once

#include <QList>
#include <QString>

// One sensor or signal type of a family's graduation file: its device code, display texts,
// measuring range and the reference tables the device receives.
struct GraduationRecord {
    QString unit;
    QString type;
    int inputTypeCode = 0;
    QString strDisplay;
    // Range limits are held in single precision, as the device and the range checks use them.
    float max = 0.0f;
    float min = 0.0f;
    float rangeMin = 0.0f;
    double absoluteError = 0.0;
    double relativeError = 0.0;
    double cJCError = 0.0;
    double interCoef = 0.0;
    QList<int> table;
    QList<int> invTable;
    QList<int> cjcTable;
};

// The entries of one input kind ("proType") of a family.
struct GraduationGroup {
    QString proType;
    int proTypeCode = 0;
    QList<GraduationRecord> entries;
};
