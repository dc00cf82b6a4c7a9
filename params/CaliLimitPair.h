#pragma once

#include "CConfigXmlData.h"
#include "ModelRecords.h"

#include <functional>
#include <optional>

// Which block of a model version holds a family's settings; one block per type.
template <class Block>
constexpr Block ModelVersionRecord::* kModelBlock = nullptr;
template <>
constexpr SMapleZorvBlock ModelVersionRecord::* kModelBlock<SMapleZorvBlock> = &ModelVersionRecord::SMapleZorv;
template <>
constexpr SCedarBlock ModelVersionRecord::* kModelBlock<SCedarBlock> = &ModelVersionRecord::SCedar;
template <>
constexpr SBirchBlock ModelVersionRecord::* kModelBlock<SBirchBlock> = &ModelVersionRecord::SBirch;

// The limits a calibration value is checked against: two numbers of a family block of the
// current model, read at the moment of the check, never kept by the page, because the model
// may change under a page that stays. Integer limits (the input limits of the Birch block,
// which the Rowan page also uses) count as the same doubles.
class CaliLimitPair {
public:
    struct Limits {
        double max;
        double min;
    };

    // No limits: every value passes.
    CaliLimitPair() = default;
    template <class Block, class Number>
    CaliLimitPair(Number Block::*max, Number Block::*min)
        : m_read([max, min] {
              const Block& block = ConfigData().currentModel.*kModelBlock<Block>;
              return Limits{static_cast<double>(block.*max), static_cast<double>(block.*min)};
          })
    {
        static_assert(kModelBlock<Block> != nullptr, "limits come from a family block of the model");
    }

    // This pair divided by `divisor`, read at the moment of the check like this one (a point
    // whose limits follow another point's). Dividing, not multiplying by the reciprocal,
    // keeps a bound such as 9.5 / 10 exactly the 0.95 a value typed as "0.95" reads as.
    CaliLimitPair DividedBy(double divisor) const
    {
        CaliLimitPair divided;
        if (m_read)
            divided.m_read = [read = m_read, divisor] {
                const Limits limits = read();
                return Limits{limits.max / divisor, limits.min / divisor};
            };
        return divided;
    }

    // The pair as the current model gives it now; none for a point without limits.
    std::optional<Limits> Read() const
    {
        if (!m_read)
            return std::nullopt;
        return m_read();
    }

private:
    std::function<Limits()> m_read;
};
