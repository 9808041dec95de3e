/*
 * Draws a lane from 0 to 4 for a march and reuses it until Forget is called.
 */
#include "engine/components/AttackLane.hpp"

#include <utility>

#include "engine/components/Move.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void AttackLane::MarchAlong(Move& move) {
    constexpr float kLastLane = 4;
    // The exchange returns the old flag while raising it, so later calls skip the draw.
    if (!std::exchange(isHadY, true)) attackY = rt::SimulationRandom().Between(0, kLastLane);
    move.MoveToEnemy(attackY);
}

}  // namespace Tolvane::Engine
