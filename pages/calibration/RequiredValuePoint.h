#pragma once

// A calibration point without limits that still refuses an empty value: its save would
// store the empty text as 0 over the device's calibration. The refusal is the empty-value
// message of the points with limits, with the focus on the point's box.
template <class Point>
class RequiredValuePoint : public Point {
public:
    using Point::Point;

    bool CheckCaliLimit() override { return this->CheckPresent() && Point::CheckCaliLimit(); }
};
