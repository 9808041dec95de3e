/*
 * Replaces a dead entity with a corpse and hangs what follows on the end of the corpse's fall, not
 * on the death itself. The callbacks get the faction and the world as arguments and capture
 * nothing, so they do not depend on the dead entity.
 */
#include "engine/components/KillTrigger.hpp"

#include "engine/Hosts.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/entities/Ghost.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"

namespace Tolvane::Engine {

void CorpseTrigger::LeaveCorpse(FallCallback onFallen) const {
    auto& corpse = rt::Instantiate<Ghost>(prefab, GetNode().GetParent());
    corpse.CloneFromOrigin(GetEntity());
    if (onFallen)
        corpse.SetOnFallToDieCallback(Get<FactionComponent>().GetFaction(), GetEntityManager(), std::move(onFallen));
}

// The flag is true when the fallen statue was the enemy's, so one trigger serves both sides.
void StatueDropper::Trigger() {
    LeaveCorpse([](FactionType faction, IEntityManager& world) {
        world.LevelManager->LevelCompleted(faction == FactionType::kEnemy);
    });
}

void BossDropper::Trigger() {
    LeaveCorpse([](FactionType faction, IEntityManager& world) {
        // In a duel a boss is only a defeat bonus, whose owner plays on without it.
        if (faction == FactionType::kEnemy && !IsDuel()) world.LevelManager->LevelCompleted(true);
    });
}

// The statue is reported destroyed only when the boss that replaces it dies.
void StatueBossDropper::Trigger() {
    LeaveCorpse([](FactionType faction, IEntityManager& world) {
        world.LevelManager->EnemyAttack();
        if (Entity* boss = world.LevelManager->CreateBoss(faction, "")) {
            boss->onDie.Add(world, [](EntityType) { ReportStatueDestroyed(); });
        }
    });
}

}  // namespace Tolvane::Engine
