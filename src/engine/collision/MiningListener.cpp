#include "engine/collision/MiningListener.hpp"

#include "engine/collision/Zones.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/entities/Miner.hpp"

namespace Tolvane::Engine {
namespace {

// He stops before he counts as touching the rear area: a miner stopped while touching it calls his side's bowmen
// himself, and would call them once too often.
void ReachRearArea(Mining& role, Whereabouts& whereabouts) {
    role.ReachRearArea();
    whereabouts.touchesRearArea = true;
    whereabouts.RetreatByPassTheBase();
}

}  // namespace

// A mine's first miner stops where he enters it; the others walk through and stop where they leave it.

void MiningListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2, IEntityManager&) {
    auto* role = entity.Find<Mining>();
    if (!role) return;
    if (const auto* mine = otherEntity.Find<Mine>()) {
        if (role->State == MiningState::kLookForMine && mine->IsTheFirstMiner(entity.Get<Miner>())) role->FoundMine();
        return;
    }
    const Zone zone = ZoneFor(entity, otherEntity);
    if (zone == Zone::kNone) return;

    auto& whereabouts = entity.Get<Whereabouts>();
    whereabouts.SetBehindTheBase();
    if (zone == Zone::kRearArea) {
        ReachRearArea(*role, whereabouts);
    } else if (zone == Zone::kEnemyBase) {
        role->ReachEnemyBase();
    }

    if (role->State == MiningState::kRetreat) {
        if (IsBase(zone)) role->FoundBase();
        // Touching the enemy's base on the way home does not put him out of the battle.
        if (zone == Zone::kOwnBase) whereabouts.RetreatByPassTheBase();
        // A retreat that ends in the rear area is told twice over, and calls his side's bowmen twice.
        if (zone == Zone::kRearArea) ReachRearArea(*role, whereabouts);
    } else if (role->State == MiningState::kBringGoldBack) {
        if (IsBase(zone)) role->FoundBase();
    } else if (role->State != MiningState::kLookForMine) {
        whereabouts.LeavingRearArea();
    }
}

void MiningListener::OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager&) {
    auto* role = entity.Find<Mining>();
    if (!role) return;
    if (const auto* mine = otherEntity.Find<Mine>()) {
        const auto& miner = entity.Get<Miner>();
        const bool digsOnFarSide = mine->IsHadChoiceBy(miner) && !mine->IsTheFirstMiner(miner);
        if (role->State == MiningState::kLookForMine && digsOnFarSide) role->FoundMine();
        return;
    }
    const Zone zone = ZoneFor(entity, otherEntity);
    if (zone == Zone::kNone) return;

    auto& whereabouts = entity.Get<Whereabouts>();
    whereabouts.SetBehindTheBase();
    if (zone == Zone::kRearArea) whereabouts.touchesRearArea = false;
    if (zone == Zone::kEnemyBase) role->LeaveEnemyBase();
    if (role->State != MiningState::kRetreat) whereabouts.LeavingRearArea();
}

}  // namespace Tolvane::Engine
