#pragma once

#include "runtime/render/ParticleEmitter.hpp"

namespace Tolvane::Engine {

/// The particle effects of units, statues and mines.
namespace UnitEffects {

/// A blow that has landed on a unit: a star where it struck, and sparks flying off.
rt::ParticleStyle HitFlash();
rt::ParticleStyle HitSparks();
/// A booster at work on a unit `height` tall.
rt::ParticleStyle BoosterAura(float height);
rt::ParticleStyle GoldChips();
rt::ParticleStyle GoldRush();
rt::ParticleStyle Glitter();
/// The gathering of a spell or a heal around its caster.
rt::ParticleStyle Conjuring(rt::Color color);
/// The dust, and the ring on the ground, of a blow of that radius.
rt::ParticleStyle BlowDust(float radius);
rt::ParticleStyle Shockwave(float radius);
rt::ParticleStyle StoneChips();
rt::ParticleStyle SunBeam();

}  // namespace UnitEffects

}  // namespace Tolvane::Engine
