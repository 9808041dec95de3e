#pragma once

#include <string>

#include "campaign/Match.hpp"
#include "runtime/core/Math.hpp"

namespace rt {
class Camera;
}

namespace Tolvane {
class LevelView;
}

namespace campaign {

/// Takes a screenshot of a match every few seconds, where the armies are nearest to each other.
class Film {
public:
    Film(const MatchPlan& plan, const Tolvane::LevelView& level);

    /// Call after every frame.
    void Shoot(float seconds);

private:
    /// From 0 at the player's statue to 1 at the enemy's.
    float FindFront() const;

    const Tolvane::LevelView& level_;
    rt::Camera& camera_;
    std::string pathStem_;
    float nextShot_;
};

}  // namespace campaign
