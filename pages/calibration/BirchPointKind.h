#pragma once

class CSetObjProcess;

// Whether a point of the Birch calibration page is a current or a voltage point is what its
// unit label (the point's extra control, set by the page's "电流"/"电压" combo) reads at this
// moment: "mA" is current, any other text voltage, a point without a label current.
bool IsCurrentPoint(const CSetObjProcess& point);

// Something a Birch point has once per kind (its place on the device, its limits): the one
// of the kind the point is now.
template <class T>
struct ByPointKind {
    T current;
    T voltage;

    const T& Of(const CSetObjProcess& point) const { return IsCurrentPoint(point) ? current : voltage; }
};
