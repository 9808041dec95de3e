/*
 * Carries a dealer's blow or heal to a `DamageReceiver`, each kind of dealer adding its own
 * effects. The receiver is given the dealer's entity, and decides itself whether the amount gets
 * through. Ranges are compared as squared distances throughout, which spares a square root.
 */
#include "engine/components/DamageDealer.hpp"

#include "engine/components/DamageReceiver.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/utils/Geometry.hpp"
#include "engine/utils/Sounds.hpp"

namespace Tolvane::Engine {

bool DamageDealer::IsStillInRange(const DamageReceiver& receiver, float squaredRange) const {
    return receiver.IsAlive() && DistanceXY::DistancePower2(receiver.GetPosition(), GetPosition()) <= squaredRange;
}

void MeleeDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    receiver.TakeDamage(&GetEntity(), damage);
}

void MeleeDamageDealer::AddReceivers(std::span<DamageReceiver* const> receivers, float damage) {
    for (DamageReceiver* receiver : receivers) AddReceiver(*receiver, damage);
}

// Contact deals no damage by itself; it only tells the owner whom it has met.
void MeleeDamageDealer::OnCollisionEntered(DamageReceiver& receiver) { StartFightCallback(receiver.GetEntity()); }

// `DistanceFromDealer` is already squared, so it is returned as it is. `Engagement::CloseIn` sets
// it with some slack: a foe at squared distance 4 is held up to (2 + 0.15)², about 4.62.
float MeleeDamageDealer::GetRangeByState(SoldierState state) const {
    return state == SoldierState::kFight ? DistanceFromDealer : DamageDealer::GetRangeByState(state);
}

void MagicDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    if (!isFake) receiver.TakeDamage(&GetEntity(), damage);
}

void MagicDamageDealer::AddReceivers(std::span<DamageReceiver* const> receivers, float damage) {
    for (DamageReceiver* receiver : receivers) AddReceiver(*receiver, damage);
}

void InstantDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    PlaySoundAt(Audio::kHitByArrow, receiver.GetEntity().Type, receiver.GetNode());
    if (!isFake) receiver.TakeDamage(&GetEntity(), damage);
    // This comes last because `TakeDamage` ignores a dealer that is no longer alive. A fake
    // projectile is spent here too.
    KillMe();
}

void CastDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    // The fall precedes the defence roll, so a soldier who blocks the damage still falls.
    if (auto* soldier = receiver.Find<Soldier>()) soldier->AnimationFall();
    receiver.TakeDamage(&GetEntity(), damage);
}

// Healing goes through `GiveHealth`, which makes no defence roll.
void HealerDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    receiver.GiveHealth(&GetEntity(), damage);
}

}  // namespace Tolvane::Engine
