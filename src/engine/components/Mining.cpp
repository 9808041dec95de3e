/*
 * Runs the miner's round trip as tasks of a behaviour tree: find a mine, dig, carry the gold home.
 * A task method mostly starts a walk or an animation and stores its task, which a contact or the
 * update step completes later. The state tells those late events which leg he is on, and rage,
 * soldiering or a beating keeps the work from starting. Animations that he begins himself are also
 * sent over the duel link, while those reported by the other player are only played.
 */
#include "engine/components/Mining.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ArmyEvents.hpp"
#include "engine/behavior/BehaviorSwitches.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/manager/IMineManager.hpp"
#include "engine/utils/Sounds.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/render/ParticleEmitter.hpp"

namespace Tolvane::Engine {

namespace {

/// From the middle of a mine to just outside its contact area.
constexpr float kMineReach = 1.15f;

/// How far off a mine's lane a miner may stand and dig.
constexpr float kLaneTolerance = 0.3f;

constexpr float kWorkingTilt = 30;

}  // namespace

void Mining::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("CheckCurrentBagIsFull", *this, &Mining::CheckCurrentBagIsFull);
    tasks.AddAction("LookingForMine", *this, &Mining::LookingForMine);
    tasks.AddAction("StartMining", *this, &Mining::StartMining);
    tasks.AddAction("BringGoldBackToStore", *this, &Mining::BringGoldBackToStore);
    tasks.AddCondition("StopCurrentAction", *this, &Mining::StopCurrentAction);
    tasks.AddAction("Retreat", *this, &Mining::Retreat);
    tasks.AddCondition("IsRetreat", *this, &Mining::IsRetreat);
    tasks.AddCondition("IsBeaten", *this, &Mining::IsBeaten);
    // This flag, like IsChangedToSoldier and IsReachEnemyBase below, is registered as a pointer to
    // a data member, not to a method.
    tasks.AddCondition("IsRage", *this, &Mining::IsRage);
    tasks.AddCondition("IsChangedToSoldier", *this, &Mining::IsChangedToSoldier);

    tasks.AddCondition("FindNearestEnemy", *this, &Mining::FindNearestEnemy);
    tasks.AddAction("PrepareToFight", *this, &Mining::PrepareToFight);
    tasks.AddAction("Fight", *this, &Mining::Fight);
    tasks.AddCondition("IsFight", *this, &Mining::IsFight);
    tasks.AddCondition("IsPrepair", *this, &Mining::IsPrepair);
    tasks.AddCondition("IsDefense", *this, &Mining::IsDefense);
    tasks.AddCondition("IsReachEnemyBase", *this, &Mining::IsReachEnemyBase);
    tasks.AddAction("MoveToDefensePosition", *this, &Mining::MoveToDefensePosition);
    tasks.AddAction("StopMovingToDefense", *this, &Mining::StopMovingToDefense);
    tasks.AddAction("Attack", *this, &Mining::Attack);
    tasks.AddCondition("StopBattleAction", *this, &Mining::StopBattleAction);
}

void Mining::OnWake() { Get<Updater>().OnBegin({*this, &Mining::Init}).OnUpdate({*this, &Mining::Dig}); }

// Until this has run both switches are off, and SetRage and SetIsChangedToSoldier do nothing.
void Mining::OnStart() {
    const BehaviorSwitches switches = BehaviorSwitches::Load();
    MinerAttack = switches.minerAttack;
    MinerChangeToSoldier = switches.minerChangeSoldier;
}

void Mining::OnDestroy() {
    // The mine keeps its own list of miners, so he must leave it before he goes.
    ReleaseMyMine();
    EntityComponent::OnDestroy();
}

void Mining::Init() {
    auto& dealer = Get<DamageDealer>();
    dealer.SetOnStartFight({*this, &Mining::StartToFightByCollision});
    Get<Engagement>().onArrival = {*this, &Mining::StartToFightByMoveToDestination};
    dealer.SetOnStopFight({*this, &Mining::StopAllTask});
    SetupWeapon();
}

void Mining::SetRage(bool rage) {
    if (MinerAttack) IsRage = rage;
}

void Mining::SetIsChangedToSoldier(bool changed) {
    if (!MinerChangeToSoldier) return;
    // Written directly, not through SetRage, so a soldier rages even where MinerAttack is off.
    // Changing back leaves the rage as it is.
    if (changed) IsRage = true;
    IsChangedToSoldier = changed;
}

Mine* Mining::GetMyMine() const { return myMine.Get(); }

// Any mine held before must be released first, since only the reference is overwritten here and
// the old mine would still count him.
void Mining::SetMyMine(Mine& mine) {
    myMine = mine;
    mine.AddMiner(Get<Miner>());
}

void Mining::ReleaseMyMine() {
    if (myMine) myMine->RemoveMiner(Get<Miner>());
    myMine = nullptr;
}

// A fighter leaves the task running for his tree to interrupt.
bool Mining::CanWork(const rt::TreeTask& task) {
    if (IsRage || IsChangedToSoldier) {
        // Leaving the digging state also keeps Dig from filling the bag while he fights.
        State = MiningState::kIdle;
        return false;
    }
    if (IsBeaten()) task.Fail();
    return !IsBeaten();
}

// Runs again while the task is running. As long as he is walking to a mine that he still holds,
// later ticks only check whether he has passed it; if he has stopped or lost the mine, the search
// starts over.
void Mining::LookingForMine(const rt::TreeTask& task) {
    if (!CanWork(task)) return;
    AnimationGoOut();
    lookForTask = task;

    const auto& move = Get<Move>();
    if (State == MiningState::kLookForMine && myMine && move.CheckIsMoving() && !task.IsFirstTick()) {
        // One who became a mine's first miner while he was crossing it gets no contact to stop at.
        const float past = GetPosition().x - myMine->GetPosition().x;
        // The product is positive only when he is moving away from the mine. With the mine at x 10
        // and a velocity of 2, at x 9 it is -2 and he walks on; at 11.2 it is 2.4, and 1.2 exceeds
        // the reach, so he stops.
        if (past * move.GetCurrentVelocity().x > 0 && std::abs(past) > kMineReach) FoundMine();
        return;
    }

    Get<FactionComponent>().InRearArea = false;
    State = MiningState::kLookForMine;
    if (myMine || ClaimMine()) WalkToMine();
}

bool Mining::ClaimMine() {
    Mine* mine = GetEntityManager()->MineManager->GetAvailableMine(GetEntity());
    if (mine) {
        SetMyMine(*mine);
    } else {
        // Has no effect where the configuration forbids the change. He then stands still, and the
        // next tick of the search asks for a mine again.
        SetIsChangedToSoldier(true);
        Get<Move>().StopMoving();
        if (Get<Miner>().IsAlly() && !GetNode().FindAbove<ArmyEvents>()) rt::log::Error("ERROR");
    }
    return mine != nullptr;
}

void Mining::WalkToMine() {
    const rt::Vec3 mine = myMine->GetPosition();
    if (std::abs(GetPosition().x - mine.x) <= kMineReach) {
        FoundMine();  // He was interrupted at it, so no new contact will begin.
    } else if ((GetPosition().x > mine.x) == Get<Whereabouts>().AdvancesRight()) {
        // The mine lies on his homeward side. For a side that advances right, a miner at x 12 with
        // a mine at 8 goes back; for one that advances left, so does a miner at 5.
        Get<Move>().MoveBackHome(mine.y);
    } else {
        Get<Move>().MoveToEnemy(mine.y);
    }
}

void Mining::FoundMine() {
    // Contacts can come at any time, so they count only while a search is running and he is out in
    // front of his base.
    if (!myMine || !lookForTask.IsRunning() || Get<Whereabouts>().IsBehindBase()) return;
    const float lane = myMine->GetPosition().y;
    if (std::abs(GetPosition().y - lane) <= kLaneTolerance) {
        lookForTask.Succeed();
    } else {  // A mine's contact area spans all lanes, and a fight may have left him on a far one.
        // Only the lane changes, and on arrival this method runs again to end the search. With the
        // mine's lane at 2.0, a miner at 2.5 walks across, while one at 2.2 digs where he stands.
        Get<Move>().WalkTo({GetPosition().x, lane}, {*this, &Mining::FoundMine});
    }
}

void Mining::StartMining(const rt::TreeTask& task) {
    if (!CanWork(task)) return;
    // The mine may have been given up since the search succeeded, for instance because it ran
    // empty.
    if (!myMine || Get<Whereabouts>().IsBehindBase()) {
        task.Fail();
        return;
    }
    State = MiningState::kDigging;
    auto& move = Get<Move>();
    move.StopMoving();
    move.FaceToPoint(myMine->GetPosition());
    AnimationWorking();
    diggingTask = task;
}

void Mining::Dig(float delta) {
    // Comes before the state check, so that the booster's effect is kept up to date when he is not
    // digging too.
    FollowBooster();
    if (State != MiningState::kDigging) return;
    // Progress is not reset when digging starts, so an interrupted dig goes on from where it
    // stopped. With a skill of 1 and a booster of 2, a dig time of 1.5 is used up in about 0.75
    // seconds.
    timeDigProgress += SkillDig * delta * BooseterDig;
    if (timeDigProgress > timeForEachDig) {
        AddGoldToBag();
        // Any surplus is dropped, so one step yields at most one dig however long it was.
        timeDigProgress = 0;
    }
}

void Mining::FollowBooster() {
    const IControlManager& control = GetEntityManager()->ControlOf(Get<FactionComponent>().GetFaction());
    const EntityType type = GetEntity().Type;
    // The rest runs only in the step in which the booster turns on or off.
    if (control.IsBoosterEnable(type, IDBooster::kSpeedDig) == BoosterEnable) return;

    BoosterEnable = !BoosterEnable;
    BooseterDig = BoosterEnable ? static_cast<float>(control.GetBoosterAmount(type, IDBooster::kSpeedDig)) : 1;
    if (State == MiningState::kDigging) {
        // The playback speed is fixed when the animation starts, so a new rate needs a restart.
        // Stopping comes first because AnimationWorking returns at once while its flag is set.
        StopAnimation();
        AnimationWorking();
    }
    if (speedEffect) BoosterEnable ? speedEffect->Play() : speedEffect->Stop();
}

void Mining::AddGoldToBag() {
    if (myMine) {
        const int take = std::min(myMine->GetCurrentGold(), goldsEachDig);
        myMine->TakeGold(take);
        currentGolds = std::min(currentGolds + take, bagGolds);
        if (myMine->IsEmptyOfGold()) ReleaseMyMine();
    }
    // Releasing an emptied mine clears myMine, so digging also ends with a bag that is only part
    // full. If 3 gold are left and a dig is worth 10, he takes the 3 and goes home with them.
    if (!myMine || CheckCurrentBagIsFull()) diggingTask.Succeed();
}

void Mining::BringGoldBackToStore(const rt::TreeTask& task) {
    if (!CanWork(task)) return;
    State = MiningState::kBringGoldBack;
    AnimationGoBack();
    // Must be stored before FoundBase is called below, which completes it.
    moveBackTask = task;
    if (Get<Whereabouts>().IsBehindBase()) {
        FoundBase();
    } else {
        Get<Move>().MoveBackHome();
    }
}

// He pays in whatever he carries in any state, so a retreating miner delivers too; only on the
// regular trip home is there a task to complete.
void Mining::FoundBase() {
    AddGoldToStore();
    if (State == MiningState::kBringGoldBack) moveBackTask.Succeed();
}

void Mining::AddGoldToStore() {
    PlaySoundAt(Audio::kDropGold, GetNode());
    // The bag is emptied as it is read, so a second contact with the base cannot pay in the same
    // gold again.
    const int golds = std::exchange(currentGolds, 0);
    GetEntityManager()->GoldManager->Spawn(Get<FactionComponent>().GetFaction(), golds);
    Get<Miner>().ShowGoldSpawn(golds);
}

bool Mining::StopCurrentAction() {
    if (IsChangedToSoldier) return true;
    // The beating is used up here: this call leaves the tasks alone, and the next one ends them.
    if (FightState == FightingState::kBeaten) {
        FightState = FightingState::kIdle;
        return true;
    }
    // Each member is cleared before its old task completes, so a task stored during the completion
    // is not wiped out.
    for (rt::TreeTask* task : {&lookForTask, &diggingTask, &moveBackTask}) std::exchange(*task, {}).Succeed();
    Get<Move>().StopMoving();
    return true;
}

void Mining::Retreat(const rt::TreeTask& task) {
    State = MiningState::kRetreat;
    // A soldier keeps his rage through a retreat, while a miner who was only angry calms down and
    // can work again.
    if (!IsChangedToSoldier) IsRage = false;
    WalkHome();
    // Ends at once although the walk has only begun; the retreat state remains, and IsRetreat
    // reports it.
    task.Succeed();
}

void Mining::WalkHome() {
    // He counts as being in the rear from the base on, but one who is stopped on that last stretch walks on.
    if (const auto& whereabouts = Get<Whereabouts>(); whereabouts.touchesRearArea) {
        if (!Get<FactionComponent>().InRearArea) whereabouts.RetreatByPassTheBase();
    } else {
        AnimationGoBack();
        Get<Move>().MoveBackHome();
    }
}

bool Mining::IsRetreat() {
    // Asking has a side effect: the attack lane is forgotten whatever the answer.
    lane_.Forget();
    return State == MiningState::kRetreat;
}

// A miner who fights as a soldier keeps walking through `StopAllTask`, and a retreating one is sent home again by it:
// past the rear area nothing would stop either of them, so they are stopped here. One who flies in from a throw flies
// on and lands where the throw takes him.
void Mining::ReachRearArea() {
    StopAllTask();
    if (auto& move = Get<Move>(); !move.IsThrown()) move.StopMoving();
    StopAnimation();
}

void Mining::AnimationWorking() {
    // Returning here keeps repeated ticks from restarting the swing and from drawing another
    // random number.
    if (IsAnimateWorking) return;
    using enum ActionAnimation;
    // Loop turns the body upright again; StopAnimation does not.
    Get<HasBody>().Body->rotation = kWorkingTilt;
    const ActionAnimation action = rt::SimulationRandom().Below(2) == 1 ? kWorking1 : kWorking;
    const ActionAnimation current = Get<RigAnimation>().GetCurrentAnimation();
    if (current != kNone && current != kWorking && current != kWorking1 && current != kAttack) SendAnimation(action);
    PlayWorking(action);
}

void Mining::PlayWorking(ActionAnimation action) {
    const Playback playback{.loop = true,
                            .scale = SkillDig * BooseterDig,
                            .onHit = {*this, [this] { PlaySoundAt(Audio::kDigging, GetNode()); }},
                            .onEnd = {*this, [this] { IsAnimateWorking = false; }}};
    // If the rig does not accept the animation the flag stays false, and the next call tries
    // again.
    IsAnimateWorking = Get<RigAnimation>().SetAnimation(action, playback);
}

void Mining::AnimationIdle() { Loop(ActionAnimation::kIdle); }

void Mining::Loop(ActionAnimation action) {
    IsAnimateWorking = false;
    Get<HasBody>().Body->rotation = 0;
    auto& animation = Get<RigAnimation>();
    // The flag and the tilt are already reset by now, so without an idle animation he still stands
    // upright and ready to work.
    if (action == ActionAnimation::kIdle && !animation.HadAnimation(action)) return;
    if (animation.SetAnimation(action, {.loop = true})) SendAnimation(action);
}

void Mining::StopAnimation() {
    IsAnimateWorking = false;
    Get<RigAnimation>().StopAnimation();
}

void Mining::SendAnimation(ActionAnimation action) {
    // Repeats are dropped, so walking out again and again sends one message until another
    // animation comes between.
    if (std::exchange(lastAnimation, action) != action) Get<DuelLink>().SendAnimation(action);
}

void Mining::UpdateAnimation(ActionAnimation action) {
    // Reports apply only to the opponent's miners, since his own side's are animated by their own
    // tasks.
    if (!Get<FactionComponent>().IsEnemy()) return;
    using enum ActionAnimation;
    if (action == kIdle || action == kGoBack || action == kGoOut) {
        IsAnimateWorking = false;
        Get<RigAnimation>().SetAnimationForce(action, true);
    } else if ((action == kWorking || action == kWorking1 || action == kAttack) && !IsAnimateWorking) {
        // Bypasses AnimationWorking, so the reported action is played without a new random choice
        // and nothing is sent back.
        PlayWorking(action);
    }
}

}  // namespace Tolvane::Engine
