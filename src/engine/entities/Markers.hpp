#pragma once

#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {

// These add nothing to `Entity`: their class tells their role.

/// The projectile of a bow.
class Arrow final : public Entity {};

/// The zone at one side's end of the field.
class Base final : public Entity {};

/// Carries a unit's production timer.
class Creator final : public Entity {};

/// Carries a bonus unit's production timer.
class CreatorBonus final : public Entity {};

/// The zone that a side defends.
class DefenseArea final : public Entity {};

/// The projectile of a spell.
class Magic final : public Entity {};

/// The zone behind a base.
class RearArea final : public Entity {};

}  // namespace Tolvane::Engine
