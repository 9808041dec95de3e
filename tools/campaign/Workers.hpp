#pragma once

#include <functional>
#include <span>

#include "campaign/Match.hpp"

namespace campaign {

/// Plays up to `jobs` matches at a time and reports them in the order of their plans. A process holds only one run
/// at a time, so each match gets its own; one that crashes is reported as unfinished, with a complaint.
void PlayMatches(std::span<const MatchPlan> plans, unsigned jobs,
                 const std::function<void(const MatchPlan&, const MatchResult&)>& report);

}  // namespace campaign
