/*
 * Carries a heavy blow from choice to impact. A subclass's OnShoot gives a full swing to Swing,
 * which may shorten it by distance and plays it with two hooks. The hit moment calls
 * ShowAttackEffect and then the private TakeDamageMelee; the end calls FinishAttack. The two hit
 * steps share currentRange: the first sets it, the second reads it to place the blow and to
 * collect the receivers for Crush, so their order matters.
 */
#include "engine/entities/HeavySoldier.hpp"

#include <array>
#include <cmath>

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IFactionManager.hpp"
#include "engine/strategy/weapon/Armoury.hpp"
#include "engine/utils/Sounds.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/render/ParticleEmitter.hpp"

namespace Tolvane::Engine {

using enum ActionAnimation;

void HeavySoldier::SetupWeapon() { ArmForMelee(*this, {*this, &HeavySoldier::OnShoot}); }

bool HeavySoldier::IsShortSwing(ActionAnimation swing) { return swing == kAttack1_1 || swing == kAttack1_2; }

ActionAnimation HeavySoldier::DrawFullSwing() { return rt::SimulationRandom().Below(2) == 0 ? kAttack2 : kAttack1; }

void HeavySoldier::PlayEffect(const rt::ParticleEmitter& effect) {
    for (rt::ParticleEmitter* part : effect.GetNode().FindAllInTree<rt::ParticleEmitter>()) part->Play();
}

// Height is ignored. A unit at x = 5 uses kAttack1_1 on a target at 5.5 and kAttack1_2 on one at
// 6.5, and keeps the full swing from 7 onwards.
ActionAnimation HeavySoldier::ChooseActionAnimation(rt::Vec3 target, ActionAnimation fullSwing) const {
    const float distance = std::abs(GetPosition().x - target.x);
    if (distance < 1) return kAttack1_1;
    return distance < 2 ? kAttack1_2 : fullSwing;
}

void HeavySoldier::Swing(ActionAnimation fullSwing, rt::Vec3 target) {
    const ActionAnimation swing = ChooseActionAnimation(target, fullSwing);
    // The target's place is captured as the swing starts, so a short blow lands there even if the
    // enemy has walked on since.
    const auto land = [this, swing, target] {
        ShowAttackEffect(swing);
        TakeDamageMelee(swing, target);
    };
    rigAnimation->SetAnimation(swing, {.onHit = {*this, land}, .onEnd = {*this, &HeavySoldier::FinishAttack}});
}

void HeavySoldier::PlayHarmless(ActionAnimation swing, rt::Action onEnd) {
    const auto show = [this, swing] { ShowAttackEffect(swing); };
    rigAnimation->SetAnimation(swing, {.onHit = {*this, show}, .onEnd = std::move(onEnd)});
}

void HeavySoldier::Attack(int index) {
    constexpr std::array kSwings{kAttack1_1, kAttack1_2, kAttack1, kAttack2, kAttack3};
    // Numbers count from 1: 3 reads kSwings[2], which is kAttack1. Anything outside 1 to 5 falls
    // back to kAttack1 too.
    const bool isKnown = index >= 1 && index <= std::ssize(kSwings);
    PlayHarmless(isKnown ? kSwings[index - 1] : kAttack1, {*this, &HeavySoldier::OnAfterShoot});
}

void HeavySoldier::TakeDamageMelee(ActionAnimation swing, rt::Vec3 target) {
    constexpr float kLeastFullSwingRange = 2;
    // The unit may have died since the swing began. The effect has been shown by then, but the
    // blow hurts nobody.
    if (!IsAlive) return;

    rt::Vec3 landing = target;
    // A full swing lands a stride ahead, which from the distance a heavy unit keeps can fall short of a statue's broad
    // plinth: against a statue it lands on the statue.
    const bool atStatue = engagement->HasLiveTarget() && engagement->enemy->Type == EntityType::kStatue;
    if (currentRange >= kLeastFullSwingRange && !atStatue) {
        const rt::Vec3 reach = attackEffect->GetNode().position;
        // The offset is that of a body facing forward, so it is subtracted when facing back. At x
        // = 10 with an offset of 2, the blow lands at 12 or at 8.
        landing = Get<Move>().IsFaceToForward() ? GetPosition() + reach : GetPosition() - reach;
    }
    PlaySoundAt(Audio::kAttack, Type, GetNode());
    IFactionManager& opponents = EntityManager->OpponentsOf(Get<FactionComponent>().GetFaction());
    Crush(opponents.GetEnemiesInRange(landing, currentRange), swing);
}

void HeavySoldier::DealDamage(std::span<DamageReceiver* const> receivers) const {
    Get<DamageDealer>().AddReceivers(receivers, Get<Shootable>().GetDamage());
}

void HeavySoldier::KnockDown(std::span<DamageReceiver* const> receivers, ActionAnimation swing) const {
    for (const DamageReceiver* receiver : receivers) {
        // A miner is an entity but not a soldier, so this loop neither throws nor fells him.
        if (auto* soldier = receiver->Find<Soldier>()) {
            swing == kAttack1_1 ? ThrowEnemy(*soldier) : soldier->AnimationFall();
        } else if (receiver->GetEntity().Type == EntityType::kStatue) {
            PlaySoundAt(Audio::kHitStatueByGiant, receiver->GetNode());
        }
    }
}

void HeavySoldier::ThrowEnemy(Soldier& soldier) const {
    // A throw carries the soldier up to 4 units away from this unit, a fall leaves him in place.
    // In PvP he falls, whatever the switch says.
    if (IsPvP() || !IsBeatenThrown) {
        soldier.AnimationFall();
    } else {
        soldier.ThrowMe(GetPosition());
    }
}

}  // namespace Tolvane::Engine
