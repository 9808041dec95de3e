/*
 * Turns frame time of uneven length into whole fixed steps of the behaviour tree on the same node.
 */
#include "engine/behavior/HasBehavior.hpp"

#include "runtime/behavior/BehaviorTree.hpp"

namespace Tolvane::Engine {

void HasBehavior::OnWake() { behavior = GetNode().Get<rt::BehaviorTree>(); }

void HasBehavior::PrefetchTree() const {
    if (const rt::BehaviorTree* tree = behavior.Get()) tree->PrefetchTick();
}

void HasBehavior::Tick(float delta) {
    accumulatedTime += delta;
    // The remainder carries over: with steps of 0.25, a delta of 0.6 ticks twice and leaves 0.1.
    while (TimeStep <= accumulatedTime) {
        accumulatedTime -= TimeStep;
        behavior->Tick();
    }
}

}  // namespace Tolvane::Engine
