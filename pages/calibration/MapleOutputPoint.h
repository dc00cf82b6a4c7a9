#pragma once

#include "MapleCalibrationPoint.h"

// An output point of the Maple isolators: the device drives its output to the point's
// converter code and the technician types what the reference instrument measures. The
// channel's range combo (selectorCtrl: "0/4-20mA", "0/1-5V", "0/2-10V") says in which unit
// the value is typed; it is stored in µA of the 4 to 20 mA scale (1 V as 4 mA, 2 V as
// 4 mA), and the limits are checked in the unit typed. Every save ends the step.
class MapleOutputPoint : public MapleCalibrationPoint {
public:
    enum class Point { At4mA, At20mA };
    MapleOutputPoint(Point point, int address);

    // Empties the value, drives the output, and on success puts the focus in the box.
    bool Calibrate(CCommManager* manager) override;
    bool SaveValue(CCommManager* manager) override;
    bool CheckCaliLimit() override;

    // The drive code of a point, by the model's output supply.
    static int DriveCode(Point point, bool loopPowered);

protected:
    // Where the measured value is stored (by default where the output is driven).
    virtual int StoreAddress() const { return m_address; }

private:
    // The range combo's item: 0 current, 1 "0/1-5V", 2 "0/2-10V" (none counts as current).
    int Range() const;

    Point m_point;
    int m_address;
};
