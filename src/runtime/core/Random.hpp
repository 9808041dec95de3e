#pragma once

#include <cstdint>

namespace rt {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();

    /// From `min` to `max`, both included.
    float Between(float min, float max);

    /// From `min` up to `end`, which is left out; `min` when there is nothing between them.
    int Below(int min, int end);
    int Below(int end) { return Below(0, end); }

private:
    std::uint64_t state_;
};

/// For everything that affects play.
Random& SimulationRandom();

/// For looks and sounds, so that drawing or muting a match never changes it.
Random& DecorationRandom();

}  // namespace rt
