#pragma once

#include "engine/manager/IFactionManager.hpp"
#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

class FactionComponent;
class IEntityManager;

/// Answers each query with one scan of the world's faction components.
class DefaultFactionManager final : public IFactionManager {
public:
    DefaultFactionManager(IEntityManager& world, FactionType factionType)
        : _entityManager(world), _factionType(factionType) {}

    std::vector<DamageReceiver*> GetEnemiesInRange(rt::Vec3 position, float range) override;
    Entity* GetNearestEnemyInRange(rt::Vec3 position, float range) override;
    Entity* GetNearestInRange(rt::Vec3 position, float range) override;

private:
    bool IsCandidate(const FactionComponent& member, rt::Vec3 position, float range) const;
    int RankAsTarget(const FactionComponent& member) const;

    IEntityManager& _entityManager;
    FactionType _factionType;
    std::vector<Entity*> bestTargets_;  // Kept between queries for its memory alone.
};

}  // namespace Tolvane::Engine
