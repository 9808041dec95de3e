#pragma once

#include "engine/Enums.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/entities/Entity.hpp"
#include "runtime/behavior/TaskTable.hpp"

namespace Tolvane::Engine {

class FactionComponent;
class Soldiering;

/// The base of every fighting unit: its fight cycle, its wounds and its animations. Orders are `Soldiering`'s.
class Soldier : public Entity, public rt::TaskProvider {
public:
    /// Raised each time its weapon begins shooting.
    rt::Signal<> EventShootBegan;
    /// Its slot in its side's formation.
    rt::Vec3 DefensePosition;

    // Switches of the configuration, read when it starts.
    bool IsCombo = false;
    bool IsBeatenThrown = false;
    bool IsAttackRandomY = false;
    /// Every attack ends its fight, so that it looks for a target again.
    bool isChangeTarget = false;

    /// Null when the unit has none.
    FactionComponent* TryGetFaction() const;
    bool IsAlly() const;
    bool IsPvP() const;
    /// False for the other player's units in a duel.
    bool CanUpdate() const;
    bool IsStanding() const;
    /// Tested from where the unit stands; `isBehindBase` answers the flag that is stored from this.
    bool IsBehindBase() const;  // NOLINT(bugprone-virtual-near-miss)

    void MoveToDefensePosition(rt::Vec3 position) override;

    // Tasks.
    bool IsFight(const rt::TreeTask& task) const;
    bool IsPrepair() const;
    bool IsBeaten() const;
    /// It stands in a rear rank of a shield wall.
    bool IsGuard() const { return IsRome && !IsAtFront && IsInFormation; }
    bool IsEngaged() const;
    bool FindNearestEnemy();
    /// Gets into position against the target.
    virtual void PrepareToFight(const rt::TreeTask& task);
    virtual void Fight(const rt::TreeTask& task);

    virtual void StartToFight();
    /// The fight ends with the attack that is under way.
    virtual void StopFighting();
    virtual void OnAfterShoot();
    void StopFightingImmediately();
    void StopAllTask();

    /// Flies away from that point, if it is a unit that can be thrown.
    void ThrowMe(rt::Vec3 fromWhom);

    // For trying a unit out.
    void ForceDie() { KillMe(); }
    void ForceThrow() { ThrowMe({}); }

    virtual void AnimationMove() {}
    virtual void AnimationRunning() {}
    virtual void AnimationAttackRunning() {}
    virtual void AnimationMoveDefense() {}
    virtual void AnimationMoveSlowly() {}
    virtual void AnimationIdle();
    virtual void AnimationPushUp() { AnimationRelax(); }
    virtual void AnimationRelax();
    virtual void AnimationFall();
    virtual void AnimationStun() { PerformIfKnown(ActionAnimation::kStun); }
    virtual void AnimationThrow() { PerformIfKnown(ActionAnimation::kThrown); }
    virtual void StopAnimation();

    // What the other player of a duel reports.
    virtual void UpdateAnimation(ActionAnimation animation);
    virtual void FightFromInformation(Entity& /*enemy*/, ActionAnimation /*animation*/) {}

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;
    void OnStart() override;

    /// The frame's update, which a soldier leaves alone: it works in fixed steps.
    using Entity::OnUpdate;

protected:
    /// Runs when the world registers it.
    virtual void Init();
    /// Runs in every fixed step.
    virtual void OnUpdate(float /*delta*/) {}
    virtual void SetupWeapon() {}
    virtual void SendAnimation(ActionAnimation animation);

    /// The preparation of a unit that fights hand to hand: fails the task unless `hasTarget`.
    void PrepareByApproach(const rt::TreeTask& task, bool hasTarget, float minDistance);
    /// Walks up to the target until the squared distance is at most `minDistance`.
    void MoveToEnemyForFight(const rt::TreeTask& task, float minDistance);
    /// The preparation of a unit that fights from where it stands.
    void PrepareInPlace(const rt::TreeTask& task);

    /// The target of the attack that is due. Without one that lives, it ends the fight and answers null.
    Entity* TargetOrStop();
    /// Decides whether this attack is a charge strike, and adds or takes away the strike's damage.
    bool ChooseStrike();
    /// Ends an attack and its strike damage.
    void FinishAttack();
    virtual void TakeDamageMelee();

    /// Takes the target of a reported attack. Answers whether this is a unit that replays it.
    bool BeginReplay(Entity& enemy);
    void SendFightInformation(const Entity& target, ActionAnimation animation) const;

    /// Where spells and summons start.
    rt::Vec3 GetPointInFront() const;

    /// Plays, unless the other player drives this unit, and reports an animation that has started.
    bool Perform(ActionAnimation action, Playback playback = {});
    void PerformLoop(ActionAnimation action) { Perform(action, {.loop = true}); }
    /// Reports the loop even when it was playing already.
    void AnnounceLoop(ActionAnimation action);
    rt::Action ThenIdle() { return {*this, &Soldier::AnimationIdle}; }

    rt::Ref<Soldiering> soldiering;
    rt::Ref<RigAnimation> rigAnimation;
    rt::Ref<Engagement> engagement;

private:
    bool PerformIfKnown(ActionAnimation action, Playback playback = {});
    void StartToFightByCollision(Entity& enemy);
    void StartToFightByMoveToDestination();
    void ApplyDamage(float amount);
    void OnIncapacitated();

    /// How near the last approach had to come: the fight that follows holds within it.
    float squaredReach_ = kSquaredArmsLength;
};

}  // namespace Tolvane::Engine
