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

    void OnWake() override;

private:
    float accumulatedTime = 0;
    rt::Ref<rt::BehaviorTree> behavior;
};

}  // namespace Tolvane::Engine
