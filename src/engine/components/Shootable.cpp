/*
 * Works out a unit's damage and defence and drives its weapon. Each update first compares the
 * side's boosters with the flags kept here and acts only on a change, then advances the weapon at
 * the resulting speed. Damage and defence are computed on request from the current boosts, skills
 * and named modifiers.
 */
#include "engine/components/Shootable.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBoosterEffect.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {
namespace {

float GetBonusDamage() { return static_cast<float>(ServiceLocator::Resolve<BonusManager>().GetBonusDamage()); }

template <typename Value>
Value Sum(const std::map<std::string, Value>& named) {
    Value sum = 0;
    for (const auto& [name, value] : named) sum += value;
    return sum;
}

}  // namespace

void Shootable::OnWake() { Get<Updater>().OnBegin({*this, &Shootable::Begin}).OnUpdate({*this, &Shootable::Update}); }

// Until this has run, CheckApplyBooster returns early and no booster is taken on.
void Shootable::Begin() { controlManager = GetEntityManager()->ControlOf(GetFaction()); }

void Shootable::Update(float delta) {
    CheckApplyBooster();
    // The speeds scale the weapon's time: a delta of 0.02 with SkillSpeed 1.5 and BoostSpeed 2
    // advances it by 0.06.
    if (Weapon) Weapon->Update(delta * SkillSpeed * BoostSpeed);
}

Shootable& Shootable::SetWeapon(std::unique_ptr<IWeapon> weapon) {
    Weapon = std::move(weapon);
    return *this;
}

Shootable& Shootable::SetShootPosition(rt::Callback<rt::Vec3()> position) {
    shootPositionCallback = std::move(position);
    return *this;
}

FactionType Shootable::GetFaction() const { return Get<FactionComponent>().GetFaction(); }

float Shootable::GetDamage() const {
    if (carriedDamage) return *carriedDamage;
    const float rolled = rt::SimulationRandom().Between(Amount[0], Amount[1]);
    // The boost multiplies skill and bonus too: a roll of 10 with SkillDamage 2, bonus 3 and
    // BoostDamage 2 makes 30. An enemy's result is then scaled by difficulty, while any other side
    // adds its named and custom damage unmultiplied.
    const float damage = BoostDamage * (rolled + SkillDamage + GetBonusDamage());
    if (GetFaction() == FactionType::kEnemy) {
        return damage * ServiceLocator::Resolve<GameDifficultManager>().GetEnemyPowerBooster();
    }
    return damage + Sum(DamageStats) + customDamage;
}

float Shootable::GetDamageCharge() const { return BoostDamage * (ChargeAmount + SkillDamage + GetBonusDamage()); }

int Shootable::GetDefense() const {
    const auto* move = Find<Move>();
    // An entity without a Move counts as standing and keeps its defence.
    if (move && !move->IsStanding()) return 0;
    return DefensePercent + SkillDefense + BoostDefense + Sum(DefenseStats);
}

void Shootable::CheckApplyBooster() {
    if (!controlManager) return;

    if (FollowBooster(IDBooster::kSpeedAttack, BoosterSpeedEnable)) {
        // Switching off restores the neutral value, 1 for a factor and 0 for the added defence
        // below.
        BoostSpeed = BoosterSpeedEnable ? static_cast<float>(GetBoosterAmount(IDBooster::kSpeedAttack)) : 1;
        BoosterSpeedEnable ? ShowBoosterEffect() : StopBoosterEffect();
    }
    if (FollowBooster(IDBooster::kDamage, BoosterDamageEnable)) {
        BoostDamage = BoosterDamageEnable ? static_cast<float>(GetBoosterAmount(IDBooster::kDamage)) : 1;
    }
    if (FollowBooster(IDBooster::kDefense, BoosterDefenseEnable)) {
        BoostDefense = BoosterDefenseEnable ? GetBoosterAmount(IDBooster::kDefense) : 0;
        BoosterDefenseEnable ? ShowBoosterEffect() : StopBoosterEffect();
    }
    if (FollowBooster(IDBooster::kLaserAttack, BoosterLaserEnable) && Weapon) {
        BoosterLaserEnable ? Weapon->BeginShoot(nullptr) : Weapon->EndShoot();
    }
}

// Sets `taken` to whether the effect is on, and answers whether that is news.
bool Shootable::FollowBooster(IDBooster effect, bool& taken) const {
    const bool enabled = controlManager->IsBoosterEnable(GetEntity().Type, effect);
    // If taken is false and the effect is now on, true is stored and false != true reports the
    // change. The next step compares true with true and reports nothing.
    return std::exchange(taken, enabled) != enabled;
}

int Shootable::GetBoosterAmount(IDBooster effect) const {
    return controlManager->GetBoosterAmount(GetEntity().Type, effect);
}

void Shootable::ShowBoosterEffect() const {
    if (const auto* effect = Find<HasBoosterEffect>()) effect->ShowBoosterEffect();
}

void Shootable::StopBoosterEffect() const {
    if (const auto* effect = Find<HasBoosterEffect>()) effect->StopBoosterEffect();
}

}  // namespace Tolvane::Engine
