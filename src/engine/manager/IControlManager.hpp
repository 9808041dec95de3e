#pragma once

#include "foundation/Enums.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

/// One side's current order, and the booster effects on each of its unit types.
class IControlManager : public rt::Object {
public:
    ControlCommand Command = ControlCommand::kDefense;

    virtual void EnableBooster(EntityType entityType, IDBooster idBooster, int amount) = 0;
    virtual void DisableBooster(EntityType entityType, IDBooster idBooster) = 0;
    virtual bool IsBoosterEnable(EntityType entityType, IDBooster idBooster) const = 0;
    /// The amount that the effect was last enabled with, even while it is off; 0 if it never was.
    virtual int GetBoosterAmount(EntityType entityType, IDBooster idBooster) const = 0;
};

}  // namespace Tolvane::Engine
