#pragma once

#include "MapleReadBack.h"

// A Maple reading of one word, shown as (word - offset) / divisor in a printf format.
class MapleWordReadBack : public MapleReadBack {
public:
    struct Scale {
        double offset;
        double divisor;
        const char* format;
    };
    static constexpr Scale kHundredths{0, 100, "%.2f"};     // resistance, Ω or kΩ
    static constexpr Scale kMillivolts{15000, 100, "%.2f"};  // mV x 100 + 15000
    static constexpr Scale kMilliamperes{0, 1000, "%.3f"};   // µA
    static constexpr Scale kCode{0, 1, "%.2f"};              // converter codes

    explicit MapleWordReadBack(Scale scale) : m_scale(scale) {}

protected:
    // The register, by the model's channel layout.
    virtual int Address() const = 0;
    bool Read(CCommManager& manager) override;

private:
    Scale m_scale;
};
