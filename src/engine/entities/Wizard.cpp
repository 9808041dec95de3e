/*
 * Runs a wizard's two activities, summoning and casting, on one rig. The staff made in
 * `SetupWeapon` calls `OnSpawn` or `OnShoot` with a callback, which is run at the hit of the
 * animation. `IsSpawning` and `IsShooting` keep the two from cutting into each other, and
 * `OnUpdate` repairs them and the count of minions. In a duel, `OnSpawnFromServer` and
 * `FightFromInformation` replay what the other player reports.
 */
#include "engine/entities/Wizard.hpp"

#include "engine/components/DuelLink.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/weapon/Armoury.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {

void Wizard::DeclareTasks(rt::TaskTable& tasks) {
    Soldier::DeclareTasks(tasks);
    tasks.AddCondition("IsSpawning", *this, &Wizard::IsSpawning);
}

void Wizard::SetupWeapon() {
    staff_ = ArmWithMagic(*this, static_cast<float>(DelayForMininon), {*this, &Wizard::OnShoot});
    if (CanUpdate()) staff_->SetOnSpawn({*this, &Wizard::OnSpawn});
    Get<Shootable>().SetShootPosition({*this, &Wizard::GetShootPosition});
}

void Wizard::StartToSpawn() {
    // The exchange lets only the first call through: `BeginSpawn` is not repeated until `OnSpawn`
    // finds the wizard full and clears the flag.
    if (!std::exchange(SpawHadBegan, true)) staff_->BeginSpawn();
}

bool Wizard::IsFullOfMinion() const {
    return CurrentMinion >= MaxMinion || EntityManager->LevelManager->IsFullOfSoldier();
}

void Wizard::OnUpdate(float /*delta*/) {
    if (!CanUpdate()) return;

    // An animation that was cut short or never began has no release that would clear its flag.
    const ActionAnimation playing = rigAnimation->GetCurrentAnimation();
    if (playing != ActionAnimation::kMagic2) IsSpawning = false;
    if (playing != ActionAnimation::kMagic && playing != ActionAnimation::kAttackRunning) IsShooting = false;

    const auto fallen = std::erase_if(minionList, [](const rt::Ref<Entity>& minion) { return !IsLiving(minion); });
    if (fallen == 0) return;
    // With three minions of which two have fallen, the count goes from 3 to 1 and summoning is
    // switched on again.
    CurrentMinion -= static_cast<int>(fallen);
    StartToSpawn();
}

void Wizard::OnSpawn(const rt::Callback<Entity*()>& spawn) {
    auto& move = Get<Move>();
    if (IsShooting || move.IsThrown()) return;
    if (IsFullOfMinion()) {
        IsSpawning = false;
        SpawHadBegan = false;
        staff_->EndSpawn();
        return;
    }

    // The minion is made and counted at the hit, not when the animation starts, and a null result
    // leaves the count alone.
    const auto summon = [this, spawn] {
        IsSpawning = false;
        if (Entity* minion = spawn()) {
            ++CurrentMinion;
            minionList.emplace_back(minion);
        }
    };
    IsSpawning = true;
    move.StopMoving();
    rigAnimation->SetAnimation(ActionAnimation::kMagic2, {.onHit = {*this, summon}, .onEnd = ThenIdle()});
    SendSpawnInformation();
}

void Wizard::SendSpawnInformation() const { Get<DuelLink>().SendSpawnInformation(); }

// Failing the task keeps the tree from starting a fight over a summons.
void Wizard::PrepareToFight(const rt::TreeTask& task) { IsSpawning ? task.Fail() : PrepareInPlace(task); }

void Wizard::OnShoot(const rt::Action& shoot) {
    if (!CanUpdate() || IsSpawning) return;
    const Entity* target = TargetOrStop();
    IsShooting = target != nullptr;
    if (!target) return;

    Get<Move>().FaceToPoint(target->GetPosition());
    ActionAnimation spell = ActionAnimation::kMagic;
    if (ChooseStrike()) {
        ResetStriker();
        spell = ActionAnimation::kAttackRunning;
    }
    const auto release = [this, shoot] {
        // Cleared at release, so that a summons may follow during the rest of the animation.
        IsShooting = false;
        shoot();
    };
    rigAnimation->SetAnimation(spell, {.onHit = {*this, release}, .onEnd = {*this, &Wizard::FinishSpell}});
    // Reports `kMagic` even when the running attack plays.
    SendFightInformation(*target, ActionAnimation::kMagic);
}

void Wizard::FinishSpell() {
    IsShooting = false;
    FinishAttack();
    AnimationIdle();
}

void Wizard::OnSpawnFromServer() {
    const auto summon = [this] {
        staff_->BeginSpawn();
        staff_->SpawnForce();
    };
    Get<Move>().StopMoving();
    rigAnimation->SetAnimation(ActionAnimation::kMagic2, {.onHit = {*this, summon}, .onEnd = ThenIdle()});
}

void Wizard::FightFromInformation(Entity& enemy, ActionAnimation /*animation*/) {
    constexpr float kReleaseDelay = 1;
    if (!BeginReplay(enemy)) return;
    Get<Move>().StopMoving();
    // The replay releases after a fixed delay and not at the animation's hit, which has no handler
    // here.
    rt::tween::After(kReleaseDelay, {*this, &Wizard::ReplaySpell});
    rigAnimation->SetAnimation(ActionAnimation::kMagic, {.onEnd = ThenIdle()});
}

void Wizard::ReplaySpell() {
    engagement->Aim();
    staff_->ShootForce();
}

}  // namespace Tolvane::Engine
