#pragma once

#include <gmock/gmock.h>

#include "battle/MatchTest.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/entities/EnemyControl.hpp"
#include "engine/entities/Statue.hpp"

namespace Tolvane::Engine {

/// A level with its statues and mines but no units and no enemy commander: the test gives both sides' orders.
class RoleTest : public MatchTest {
protected:
    using enum Tolvane::EntityType;
    static constexpr FactionType kAlly = FactionType::kAlly;
    static constexpr FactionType kEnemy = FactionType::kEnemy;

    RoleTest() {
        SetPeacefulEnemy();
        StartLevel(3);
        level->entityManager->RemoveEntity(*level->FindEntities<EnemyControl>().First());
        for (const FactionType side : {kAlly, kEnemy}) {
            for (Entity* miner : Units(kMiner, side)) miner->KillMe();
        }
        RunFrames();
    }

    template <typename T = Entity>
    rt::Ref<T> Add(EntityType type, FactionType side = kAlly, std::optional<rt::Vec3> position = {}) const {
        return Spawn(type, side, position).Get<T>();
    }

    /// A swordsman who stands still, takes any number of blows and never answers them.
    rt::Ref<Entity> AddTarget(FactionType side, rt::Vec3 position) const;

    static float DamageOf(const Entity& entity) {
        const auto& health = entity.Get<Health>();
        return health.MaxHealth - health.GetCurrentHealth();
    }

    /// A blow from out of nowhere.
    void Hurt(Entity& entity, float amount) const {
        entity.Get<DamageReceiver>().TakeDamage(level->EnemyStatue.Get(), amount);
    }

    static ActionAnimation AnimationOf(const Entity& entity) {
        return entity.Get<RigAnimation>().GetCurrentAnimation();
    }
};

}  // namespace Tolvane::Engine
