#pragma once

namespace Tolvane {

/// The help that a defeated player can take into the next match.
enum class DefeatBonus { kMinerArmy, kReinforcement, kSpearmen, kGiant };

}  // namespace Tolvane
