#pragma once

#include <memory>
#include <vector>

#include "campaign/Match.hpp"
#include "campaign/Upgrades.hpp"
#include "runtime/core/Random.hpp"

namespace campaign {

class Controls;

/// A scripted player. This one, the idle player, does nothing at all.
class Player {
public:
    virtual ~Player() = default;

    /// The upgrades that it spends its coins on.
    virtual std::vector<Wish> GetWishes() const { return {}; }
    /// Called before every frame of the match.
    virtual void Play(Controls& /*controls*/, float /*seconds*/) {}
};

/// `chance` gives the steady player its habits, so that the seeds of a level stand for as many people.
std::unique_ptr<Player> MakePlayer(const MatchPlan& plan, rt::Random chance);

}  // namespace campaign
