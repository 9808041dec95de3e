#pragma once

#include <array>

#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

class Entity;
class IEntityManager;

/// The balance values of one unit type.
struct IEntityCreator {
    EntityType Type = EntityType::kUnknown;
    int Health = 0;
    /// The least and the most.
    std::array<int, 2> Damage{};
    int DamageCharge = 0;
    float SpeedMove = 0;
    /// Seconds between two attacks.
    float SpeedAttack = 0;
    int Range = 0;
    /// In gold.
    int Cost = 0;
    /// Seconds of training.
    float Time = 0;
};

/// The balance values of mining.
struct IMineCreator {
    int MaxGold = 0;
    int MaxMiner = 0;
    int BagGold = 0;
    int GoldEachDig = 0;
    float TimeForEachDig = 0;
};

/// The balance values of a wizard's summoning.
struct IMagicMinion {
    /// The most minions alive at once.
    int Minion = 0;
    /// Seconds between two summons.
    int Delay = 0;
};

/// Makes units or projectiles of one kind. Projectiles need no `entityCreator`.
class IProvider {
public:
    virtual ~IProvider() = default;

    /// Null if it cannot. The entity is not yet added to the world.
    virtual Entity* CreateInstance(IEntityManager* manager, FactionType factionType,
                                   const IEntityCreator* entityCreator) = 0;
    /// Gives an entity that exists already the same values.
    virtual void SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) = 0;
};

}  // namespace Tolvane::Engine
