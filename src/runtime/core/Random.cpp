/*
 * Expands one seed, from the run's options or else from the system, into two separate generators,
 * and draws evenly spaced floats and whole numbers from their bits.
 */
#include "runtime/core/Random.hpp"

#include <random>

#include "runtime/core/Global.hpp"
#include "runtime/core/Runtime.hpp"

namespace rt {
namespace {

struct Generators {
    static std::uint64_t Seed() {
        const auto seed = GetRunOptions().seed;
        return seed ? *seed : std::random_device()();
    }

    // Declared first, because members are initialised in this order and the other two draw their
    // seeds from it.
    Random seeds{Seed()};
    Random simulation{seeds.NextBits()};
    Random decoration{seeds.NextBits()};
};

}  // namespace

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Between(float min, float max) {
    constexpr float kLargest24Bits = 0xffffff;
    // The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
    // reachable.
    return min + (max - min) * (static_cast<float>(NextBits() >> 40) / kLargest24Bits);
}

int Random::Below(int min, int end) {
    if (end <= min) return min;
    // Widened to 64 bits, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

Random& SimulationRandom() { return Global<Generators>().simulation; }

Random& DecorationRandom() { return Global<Generators>().decoration; }

}  // namespace rt
