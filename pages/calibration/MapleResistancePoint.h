#pragma once

#include "MapleCoefficientPoint.h"

// The resistance point of a Maple channel, run with the reference resistor connected
// (300.1 Ω; 10 kΩ on potentiometer models). The device measures with resistance excitation
// and answers two converter codes; their ratio and the model's rtdCoef give the value.
// For the measurement the device's graduation code becomes 64 (potentiometer models keep
// theirs); the code it had is written back afterwards, also when the measurement failed,
// so that a device is never left measuring with the wrong graduation.
class MapleResistancePoint : public MapleCoefficientPoint {
public:
    struct Channel {
        int code1Address;
        int code2Address;
        int pairAddress;     // where the value is stored
        bool settlesLonger;  // channel 2 needs a second pause before it is read
    };
    explicit MapleResistancePoint(Channel channel);

    bool Calibrate(CCommManager* manager) override;

    static constexpr quint8 kMeasuringGraduation = 64;
    static constexpr quint8 kPotentiometerGraduation = 67;
    static constexpr int kSettleMs = 1500;

private:
    struct Codes {
        int code1;
        int code2;
    };
    // Both codes, then the end of the step; none when a transaction failed.
    std::optional<Codes> MeasureCodes(CCommManager& manager) const;
    // The value from the codes, by the graduation the device measures with; none (the
    // technician has been told) when the codes give no usable divisor.
    std::optional<double> Resistance(const Codes& codes, quint8 graduation) const;

    Channel m_channel;
};
