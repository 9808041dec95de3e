/*
 * Ties a miner's wounds to his work and his death. Init connects the wound events once the updater
 * begins: damage goes to his health, a blow can drive him from his mine in a rage, and incapacity
 * is sent over the duel link before he is killed. KillMe and OnStruck both give up the mine.
 */
#include "engine/entities/Miner.hpp"

#include "engine/behavior/CommonBehavior.hpp"
#include "engine/components/BeatenComponent.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/components/Wounds.hpp"
#include "engine/ui/GoldLabel.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void Miner::OnWake() { Get<Updater>().OnBegin({*this, &Miner::Init}); }

void Miner::Init() {
    ConnectWounds(*this, {.applyDamage = {Get<Health>(), &Health::TakeDamage},
                          .onStruck = {*this, &Miner::OnStruck},
                          .onIncapacitated = {*this, &Miner::OnIncapacitated}});
}

bool Miner::IsAlly() const { return Get<FactionComponent>().IsAlly(); }
bool Miner::IsPvP() const { return Get<DuelLink>().IsPvP(); }
// NOLINTNEXTLINE(bugprone-virtual-near-miss)
bool Miner::IsBehindBase() const { return Get<Whereabouts>().IsBehindBase(); }

void Miner::OnStruck() const {
    auto& mining = Get<Mining>();
    // One who is already retreating, by his own state or by the general order, neither rages nor
    // gives up his mine here.
    if (mining.State == MiningState::kRetreat || Get<CommonBehavior>().GetIsRetreat()) return;
    mining.SetRage(true);
    mining.ReleaseMyMine();
}

void Miner::OnIncapacitated() {
    Get<DuelLink>().SendDie();
    KillMe();
}

bool Miner::KillMe() {
    // ForceDie and OnIncapacitated both pass through here. The claim goes before the base class's
    // death runs, since a dead miner left on the mine's list would still count towards maxMiner.
    Get<Mining>().ReleaseMyMine();
    return Entity::KillMe();
}

void Miner::ThrowMe() const {
    auto* beaten = Find<BeatenComponent>();
    if (!beaten) return;
    const auto distance = static_cast<float>(rt::SimulationRandom().Below(2, 4));
    // Enemies fly towards greater x and the others towards smaller: with a draw of 3, an ally at x
    // = 1 is sent to -2.
    beaten->Thrown(GetPosition() + rt::Vec3(Get<FactionComponent>().IsEnemy() ? distance : -distance, 0));
}

void Miner::ShowGoldSpawn(int golds) const {
    if (golds > 0) ShowGoldLabel(addGoldText, *this, {0, 1}, golds);
}

void Miner::Rehearse(ActionAnimation action) const { Get<RigAnimation>().SetAnimation(action, {.loop = true}); }

}  // namespace Tolvane::Engine
