#pragma once

#include <vector>

#include "engine/entities/Soldier.hpp"

namespace Tolvane::Engine {

class MagicWeapon;

/// Casts spells from a distance and, once he has left the base, keeps a few minions summoned.
class Wizard final : public Soldier {
public:
    int MaxMinion = 0;
    int CurrentMinion = 0;
    /// Seconds between two summons; read when the world registers him.
    int DelayForMininon = 0;

    // Each lasts from the start of its animation to the moment of release.
    bool IsSpawning = false;
    bool IsShooting = false;
    /// Summoning is switched on in his weapon.
    bool SpawHadBegan = false;

    void StartToSpawn();
    bool IsFullOfMinion() const;
    void SendSpawnInformation() const;
    rt::Vec3 GetShootPosition() const { return GetPointInFront(); }

    void PrepareToFight(const rt::TreeTask& task) override;

    void AnimationMove() override { AnnounceLoop(ActionAnimation::kWalk); }
    void AnimationRunning() override { PerformLoop(ActionAnimation::kRunning); }
    void AnimationAttackRunning() override { PerformLoop(ActionAnimation::kAttackRunning); }

    // What the other player of a duel reports.
    void OnSpawnFromServer();
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;

    void DeclareTasks(rt::TaskTable& tasks) override;

    using Soldier::OnUpdate;

private:
    void OnUpdate(float delta) override;
    void SetupWeapon() override;
    void OnSpawn(const rt::Callback<Entity*()>& spawn);
    void OnShoot(const rt::Action& shoot);
    void FinishSpell();
    void ReplaySpell();

    rt::Ref<MagicWeapon> staff_;
    std::vector<rt::Ref<Entity>> minionList;
};

}  // namespace Tolvane::Engine
