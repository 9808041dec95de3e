#pragma once

#include "engine/components/EntityComponent.hpp"

namespace rt {
class ParticleEmitter;
}

namespace Tolvane::Engine {

/// The particles that show a booster working on a unit.
class HasBoosterEffect final : public EntityComponent {
public:
    explicit HasBoosterEffect(rt::ParticleEmitter& effect);

    void ShowBoosterEffect() const;
    void StopBoosterEffect() const;

private:
    rt::Ref<rt::ParticleEmitter> boosterEffect;
};

}  // namespace Tolvane::Engine
