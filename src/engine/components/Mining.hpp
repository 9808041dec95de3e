#pragma once

#include "engine/Enums.hpp"
#include "engine/components/AttackLane.hpp"
#include "engine/components/EntityComponent.hpp"
#include "runtime/behavior/TaskTable.hpp"

namespace rt {
class ParticleEmitter;
}

namespace Tolvane::Engine {

class Mine;

/// What a miner is doing about his work. Rage is the flag `Mining::IsRage`, never this state.
enum class MiningState { kIdle, kLookForMine, kDigging, kBringGoldBack, kRetreat, kBeaten, kRage };

/// What a miner is doing as a fighter.
enum class FightingState { kIdle, kPrepair, kFight, kBeaten, kDefense, kAttack };

rt::NameList NamesOf(FightingState);

/// The role of a miner: the round trip between his mine and his base (Mining.cpp), and the fighting that he does
/// when he is hit or has no mine left (MiningFight.cpp).
class Mining final : public EntityComponent, public rt::TaskProvider {
public:
    /// Plays while the dig-speed booster is on.
    rt::Ref<rt::ParticleEmitter> speedEffect;

    int bagGolds = 0;
    int goldsEachDig = 0;
    float timeForEachDig = 0;
    int currentGolds = 0;
    float SkillDig = 1;
    float BooseterDig = 1;
    bool BoosterEnable = false;

    MiningState State = MiningState::kIdle;
    FightingState FightState = FightingState::kIdle;
    bool IsReachEnemyBase = false;

    // As a soldier's, but off unless the template sets them.
    bool IsCombo = false;
    bool IsBeatenThrown = false;
    bool IsAttackRandomY = false;
    bool isChangeTarget = false;

    // The configuration can forbid either change.
    bool GetIsRage() const { return IsRage; }
    void SetRage(bool rage);
    bool GetIsChangedToSoldier() const { return IsChangedToSoldier; }
    void SetIsChangedToSoldier(bool changed);

    Mine* GetMyMine() const;
    void SetMyMine(Mine& mine);
    void ReleaseMyMine();

    // Tasks of the work. The three actions end when he reaches the mine, has dug his fill, and has paid in.
    bool CheckCurrentBagIsFull() const { return currentGolds >= bagGolds; }
    void LookingForMine(const rt::TreeTask& task);
    void StartMining(const rt::TreeTask& task);
    void BringGoldBackToStore(const rt::TreeTask& task);
    /// Always true.
    bool StopCurrentAction();
    void Retreat(const rt::TreeTask& task);
    bool IsRetreat();
    bool IsBeaten() const { return State == MiningState::kBeaten; }

    // Tasks of the fighter.
    bool FindNearestEnemy();
    void PrepareToFight(const rt::TreeTask& task);
    void Fight(const rt::TreeTask& task);
    bool IsFight(const rt::TreeTask& task) const;
    bool IsPrepair() const { return FightState == FightingState::kPrepair; }
    bool IsDefense(const rt::TreeTask& task);
    void MoveToDefensePosition(const rt::TreeTask& task);
    void StopMovingToDefense(const rt::TreeTask& task);
    void Attack(const rt::TreeTask& task);
    /// Always true.
    bool StopBattleAction();

    void StartToFight();
    /// The fight ends with the swing that is under way.
    void StopFighting();
    void StopFightingImmediately();
    /// Drops both his work and his fight.
    void StopAllTask();

    // Contacts.
    void FoundMine();
    void FoundBase();
    void ReachRearArea();
    void ReachEnemyBase();
    void LeaveEnemyBase() { IsReachEnemyBase = false; }

    /// What the other player of a duel reports.
    void UpdateAnimation(ActionAnimation action);

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Init();
    bool CanWork(const rt::TreeTask& task);
    bool ClaimMine();
    void WalkToMine();
    void WalkHome();
    void Dig(float delta);
    void FollowBooster();
    void AddGoldToBag();
    void AddGoldToStore();

    void AnimationWorking();
    void PlayWorking(ActionAnimation action);
    void AnimationIdle();
    void AnimationGoBack() { Loop(ActionAnimation::kGoBack); }
    void AnimationGoOut() { Loop(ActionAnimation::kGoOut); }
    void Loop(ActionAnimation action);
    void StopAnimation();
    void SendAnimation(ActionAnimation action);

    void SetupWeapon();
    void TakeUp(FightingState state);
    void MoveToEnemyForFight(const rt::TreeTask& task, float minDistance);
    void StartToFightByCollision(Entity& enemy);
    void StartToFightByMoveToDestination();
    void OnShoot();
    void TakeDamageMelee();
    void OnAfterShoot();
    void WalkToSlot();
    void StopForDefense();
    void ShowFightState(const rt::TreeTask& task) const;

    bool MinerAttack = false;
    bool MinerChangeToSoldier = false;
    bool IsRage = false;
    bool IsChangedToSoldier = false;

    rt::Ref<Mine> myMine;
    float timeDigProgress = 0;
    bool IsAnimateWorking = false;
    ActionAnimation lastAnimation = ActionAnimation::kNone;

    rt::TreeTask lookForTask;
    rt::TreeTask diggingTask;
    rt::TreeTask moveBackTask;
    rt::TreeTask MoveToDefenseTask;
    /// Made once, since the walk is renewed in every step.
    const rt::Action onSlotReached_{*this, &Mining::StopForDefense};

    bool isFirstAttack = true;
    int combo = 0;
    AttackLane lane_;
};

}  // namespace Tolvane::Engine
