#pragma once

#include "CaliLimitPair.h"

#include <functional>
#include <utility>

class CCommManager;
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

// A Regular-protocol point of the Birch page (RegularInputPoint, RegularOutputPoint) whose
// place and limits are the current or the voltage point's as its unit label reads at each
// step: switching the combo between the calibration and the save changes where the save
// writes and what the check compares with.
template <class RegularPoint>
class BirchPoint : public RegularPoint {
public:
    using Place = typename RegularPoint::Place;
    // Device work that comes before a calibration step; false fails the step.
    using Preparation = std::function<bool(CCommManager*)>;

    BirchPoint(ByPointKind<Place> places, ByPointKind<CaliLimitPair> limits)
        : RegularPoint(places.current), m_places(std::move(places)), m_limits(std::move(limits))
    {
    }

    // From now on every calibration step runs `prepare` first (the page takes the device's
    // signal types into its combos, so that the step uses the kind the device is).
    void PrepareEachStep(Preparation prepare) { m_prepare = std::move(prepare); }

    bool Calibrate(CCommManager* manager) override
    {
        return (!m_prepare || m_prepare(manager)) && RegularPoint::Calibrate(manager);
    }

protected:
    Place CurrentPlace() const override { return m_places.Of(*this); }
    const CaliLimitPair& LimitPair() const override { return m_limits.Of(*this); }

private:
    ByPointKind<Place> m_places;
    ByPointKind<CaliLimitPair> m_limits;
    Preparation m_prepare;
};
