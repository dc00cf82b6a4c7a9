#pragma once

#include <QList>
#include <QString>

class CSetObjProcess;

// The calibration points of a calibration or monitor page ("参数标定"), in page order.
// The list does not own the points; they are members of the page.
struct PointsInfo {
    QString title;
    QList<CSetObjProcess*> points;
};
