/*
 * Decides a point's kind from its unit label at the moment of the call.
 */
#include "BirchPoint.h"

#include "CSetObjProcess.h"

#include <QLabel>

bool IsCurrentPoint(const CSetObjProcess& point)
{
    const auto* label = qobject_cast<const QLabel*>(point.extraCtrl);
    return !label || label->text() == QLatin1String("mA");
}
