/*
 * Passes show and stop requests straight to the particle emitter handed over at construction and
 * keeps no state of its own.
 */
#include "engine/components/HasBoosterEffect.hpp"

#include "runtime/render/ParticleEmitter.hpp"

namespace Tolvane::Engine {

HasBoosterEffect::HasBoosterEffect(rt::ParticleEmitter& effect) : boosterEffect(effect) {}

void HasBoosterEffect::ShowBoosterEffect() const { boosterEffect->Play(); }

void HasBoosterEffect::StopBoosterEffect() const { boosterEffect->Stop(); }

}  // namespace Tolvane::Engine
