#pragma once

#include "engine/components/EntityComponent.hpp"

namespace rt {
class BehaviorTree;
}

namespace Tolvane::Engine {

/// Ticks its entity's behaviour tree in step with the world.
class HasBehavior final : public EntityComponent {
public:
    /// The length of one tick; above 0.
    float TimeStep = 1.0f / 60.0f;

    void Tick(float delta);
    /// Asks for what `Tick` reads first, for a walk over many trees, in three stages a few components apart: 0 this
    /// component, 1 its tree, 2 the tree's first steps. Each reads what the one before asked for.
    void Prefetch(int stage) const {
        if (stage == 0) {
            rt::Prefetch(this);
            rt::Prefetch(&behavior);
        }
        if (stage == 1) behavior.Prefetch();
        if (stage == 2) PrefetchTree();
    }

    void OnWake() override;

private:
    void PrefetchTree() const;

    float accumulatedTime = 0;
    rt::Ref<rt::BehaviorTree> behavior;
};

}  // namespace Tolvane::Engine
