/*
 * Runs the monument through its whole life: it pays out gold, fires a laser, takes damage and
 * reports its fall. OnWake only registers Init with the Updater; Init then connects the wound
 * callbacks before it arms the statue. Damage passes through ApplyDamage, which also checks
 * whether the granted units are due, while the final blow passes through OnIncapacitated to
 * KillMe. The income and the laser are separate weapons, held by GoldSpawnable and Shootable.
 */
#include "engine/entities/Statue.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/GoldSpawnable.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/KillTrigger.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Wounds.hpp"
#include "engine/entities/ProjectileTemplates.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/provider/PoolableProvider.hpp"
#include "engine/strategy/shooter/Shooters.hpp"
#include "engine/strategy/weapon/Weapons.hpp"
#include "engine/ui/GoldLabel.hpp"
#include "engine/utils/Geometry.hpp"
#include "engine/utils/Sounds.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/render/ParticleEmitter.hpp"

namespace Tolvane::Engine {

namespace {

void TrackBonus(DefeatBonus bonus) {
    AnalyticsController::GetInstance().TrackEventBooster(
        Track::Category::SCENE_PLAYING, ConvertTotName::ConvertToBoosterName(bonus), Track::Result::booster::USED, 1);
}

}  // namespace

void Statue::OnWake() { Get<Updater>().OnBegin({*this, &Statue::Init}); }

void Statue::Init() {
    ConnectWounds(*this,
                  {.applyDamage = {*this, &Statue::ApplyDamage}, .onIncapacitated = {*this, &Statue::OnIncapacitated}});
    SetupWeapon();
}

void Statue::SetupWeapon() {
    auto& spawnable = Get<GoldSpawnable>();
    // The reloader takes its speed here, when the spawner is built, and the spawner is then moved
    // into the component, which owns it from that point on.
    auto income = std::make_unique<GoldSpawner>(WeaponType::kSpawn, std::make_unique<AutoReloader>(spawnable.Speed));
    income->SetOnSpawn({*this, &Statue::OnSpawn});
    spawnable.SetSpawner(std::move(income)).SetSpawnPosition(&Statue::GetSpawnPosition);

    auto& shootable = Get<Shootable>();
    auto caster = std::make_unique<StraightCaster>(std::make_unique<PoolableProvider>(kLaserRayTemplate));
    // The shoot position is written as drawn, so it's converted from isometric to Cartesian
    // coordinates each time the lambda is asked for it. The spawn position above is handed over
    // unconverted.
    shootable.SetWeapon(std::make_unique<RayWeapon>(WeaponType::kRay, std::move(caster), shootable))
        .SetShootPosition([] { return RotationPosition::IsometricToCartesian(GetShootPosition()); });
}

bool Statue::IsAlly() const { return Get<FactionComponent>().IsAlly(); }

void Statue::ShowSunBeam() const { sunBeam->Play(); }

void Statue::OnSpawn() const {
    const auto& spawnable = Get<GoldSpawnable>();
    const int amount = spawnable.GetGoldsSpawn();
    // An amount of zero or less pays nothing and shows no label.
    if (amount <= 0) return;
    EntityManager->GoldManager->Spawn(Get<FactionComponent>().GetFaction(), amount);
    ShowGoldLabel(addGoldText, *this, spawnable.GetSpawnPositions(), amount);
}

void Statue::ApplyDamage(float amount) const {
    auto& health = Get<Health>();
    health.TakeDamage(amount);
    health.SoundBreak();
    // Comes after the damage, so that the health share is read with this blow already counted.
    CheckBonus();
}

// The weapon is ended and the death is sent to the duel before KillMe, while the statue hasn't yet
// been killed.
void Statue::OnIncapacitated() {
    PlaySoundAt(Audio::kStatueFall, GetNode());
    Get<Shootable>().Weapon->EndShoot();
    Get<DuelLink>().SendDie();
    KillMe();
}

bool Statue::KillMe() {
    // When the base refuses the kill, nothing is reported and the caller gets false. With a
    // StatueBossDropper present the kill still succeeds, but the report isn't made here.
    if (!Entity::KillMe()) return false;
    if (!Find<StatueBossDropper>()) ReportStatueDestroyed();
    return true;
}

// The share is the allied statue's, whichever statue was hit. At 0.6 nothing happens; at 0.45 the
// swordsmen and healers come while the giants wait; at 0.4 or less the giants come too. A single
// blow from 0.6 down to 0.3 sends in all three kinds in one call.
void Statue::CheckBonus() const {
    constexpr float kShareForReinforcement = 0.5f;
    constexpr float kShareForGiants = 0.4f;
    if (!EntityManager) return;
    const float share = EntityManager->LevelManager->GetStatuePercentHealth(FactionType::kAlly);
    if (share > kShareForReinforcement) return;

    auto& bonus = ServiceLocator::Resolve<BonusManager>();
    rt::log::Debug("BonusSwordman {}", bonus.GetBonusSwordman());
    rt::log::Debug("BonusHealer {}", bonus.GetBonusHealer());
    rt::log::Debug("BonusGiant {}", bonus.GetBonusGiant());

    if (bonus.GetBonusSwordman() > 0) {
        SendInBonus(EntityType::kSword, bonus.GetBonusSwordman());
        // Setting the count to zero is what keeps the next hit from sending the same units again,
        // since this check runs on every blow.
        bonus.SetBonusSwordman(0);
        TrackBonus(DefeatBonus::kReinforcement);
    }
    if (bonus.GetBonusHealer() > 0) {
        SendInBonus(EntityType::kHealer, bonus.GetBonusHealer());
        bonus.SetBonusHealer(0);
    }
    if (share <= kShareForGiants && bonus.GetBonusGiant() > 0) {
        SendInBonus(EntityType::kBoss, bonus.GetBonusGiant());
        bonus.SetBonusGiant(0);
        TrackBonus(DefeatBonus::kGiant);
    }
}

void Statue::SendInBonus(EntityType type, int count) const {
    for (int sent = 0; sent < count; ++sent) {
        EntityManager->LevelManager->CreateInstantNewSoldier(type, FactionType::kAlly,
                                                             Track::Result::Play::ClassResult::FailReward, std::nullopt,
                                                             /*limited=*/false);
    }
}

}  // namespace Tolvane::Engine
