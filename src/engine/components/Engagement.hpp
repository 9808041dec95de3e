#pragma once

#include "engine/components/EntityComponent.hpp"
#include "runtime/behavior/TreeTask.hpp"

namespace Tolvane::Engine {

/// The squared distance at which a unit of ordinary size stops to fight hand to hand.
inline constexpr float kSquaredArmsLength = 2;

/// Whether that hit of a combination throws: the third does, and any other one time in four.
bool RollThrow(int hitNumber);

/// A unit's current target, and the steps of a fight that soldiers, miners and tower bowmen have in common:
/// finding it, walking up to it, opening the fight, striking, and stopping.
class Engagement final : public EntityComponent {
public:
    // What an approach reads in every step comes first, its callback last.
    rt::Ref<Entity> enemy;
    /// The fight is to end with the attack that is under way.
    bool WillStopFighting = false;

private:
    /// The target that `sideStep_` was chosen for, and how far across the lanes from it the approach aims.
    rt::Ref<Entity> aimedAt_;
    float sideStep_ = 0;
    bool engaged_ = false;
    rt::TreeTask prepareFightTask;

public:
    /// Runs when an approach reaches its target. Set once, since an approach is renewed in every step.
    rt::Action onArrival;

    bool HasLiveTarget() const { return IsLiving(enemy); }
    /// Alive, and not out of the battle behind its base.
    bool HasValidTarget() const { return HasLiveTarget() && !enemy->isBehindBase(); }
    /// From `Shoot` until the weapon is lowered.
    bool IsEngaged() const { return engaged_; }
    float GetSquaredDistance() const;
    /// From where the approach is headed: the target itself, or for a statue that others are already at, a place
    /// beside it that they have left free.
    float GetSquaredDistanceToAim();

    /// Picks a target in the dealer's range, or forgets the old one.
    bool FindNearestEnemy();
    bool FindNearestAlly();

    /// Books the target as approached, and keeps `task` until the approach ends.
    void Prepare(const rt::TreeTask& task);
    /// Walks at the target's present position (or the place beside a statue), and prepares.
    void Approach(const rt::TreeTask& task);
    void LeavePrepare() const;
    void EndPrepareTask(bool succeeded);
    /// Ends an approach, facing the target. The fight holds while the target stays within a step more than its present
    /// distance, or than `squaredReach` if that is further: a unit that strikes from afar keeps a foe who drifts away
    /// inside its reach. Held only to arm's length, a giant between foes who drift apart dropped each fight the frame
    /// after it began and turned from one foe to the other without ever swinging.
    void CloseIn(float squaredReach = kSquaredArmsLength) const;

    /// Books the fight and raises the weapon.
    void Open();
    /// Raises the weapon, unless the other player of a duel drives this unit.
    void Shoot();
    /// Aims anew at the target, unbooked: for replaying the other player's shots.
    void Aim() const;
    void LowerWeapon();
    /// Carries out a stop that was asked for. Answers whether there was one.
    bool StopIfAsked();

    /// Deals one blow to the target, if it lives.
    void Strike() const;
    /// Knocks the target through the air. Never in a duel, and never one of a shield wall.
    void ThrowEnemy() const;

private:
    float ChooseSideStep() const;
    rt::Vec3 GetAimPoint() const;
};

}  // namespace Tolvane::Engine
