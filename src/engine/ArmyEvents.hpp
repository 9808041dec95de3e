#pragma once

#include "foundation/Enums.hpp"
#include "runtime/core/Signal.hpp"

namespace Tolvane::Engine {

class Soldier;

/// What the level object announces about the armies, to the speakers, the talents and the tutorials.
class ArmyEvents {
public:
    virtual ~ArmyEvents() = default;

    // The player's orders, raised before they take effect. The enemy's raise nothing.
    rt::Signal<> EventAttack;
    rt::Signal<> EventDefense;
    rt::Signal<> EventRetreat;

    /// A fighting unit has joined its formation, and is about to be added to the world. The flag is true for an ally.
    rt::Signal<Soldier&, bool> EventSoldierSpawned;
    /// Either side can pay for a unit that it has ordered, and is about to.
    rt::Signal<EntityType, FactionType> EventWillTraining;
};

}  // namespace Tolvane::Engine
