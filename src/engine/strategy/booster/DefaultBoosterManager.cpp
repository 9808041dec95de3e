/*
 * Loads the booster table from the configuration and turns a booster's effects into calls on the
 * level's `BoosterControl`. `ApplyBooster` looks the booster up, converts the texts of each effect
 * to enums and passes them to `ApplyBoosterElement`, which picks the method for that effect.
 * Progress comes back the other way, from the control through `Process` to the callback given at
 * construction. An object from the default constructor holds the table only and has no control for
 * the effects to reach.
 */
#include "engine/strategy/booster/DefaultBoosterManager.hpp"

#include <stdexcept>

#include "analytics/tracking/Module.hpp"
#include "engine/entities/BoosterControl.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/utils/NameTable.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

DefaultBoosterManager::DefaultBoosterManager(IEntityManager& entityManager, ProgressCallback callback)
    : _boosterControl(entityManager.FindEntities<BoosterControl>().First()), ProcessCallback(std::move(callback)) {
    // Checked before the callback is attached, as the next line dereferences the control.
    if (!_boosterControl) throw std::logic_error("The level has no BoosterControl");
    _boosterControl->ProcessCallback = {*this, &DefaultBoosterManager::Process};
    Init();
}

void DefaultBoosterManager::Init() {
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::EntityBooster);
    for (const rt::Json& item : document["boosters"].Items()) {
        const auto booster = rt::FromJson<EntityBooster>(item);
        // A later record with the same type replaces an earlier one.
        boosterConfig.EntityBoosters[booster.Type] = booster;
    }
}

IDBooster DefaultBoosterManager::ConvertToIDBooster(std::string_view text) {
    using enum IDBooster;
    static constexpr Named<IDBooster> kEffects[] = {
        {"speed_dig", kSpeedDig},
        {"speed_attack", kSpeedAttack},
        {"provider", kProvider},
        {"defense", kDefense},
        {"damage", kDamage},
        {"health", kHealth},
        {"laser_attack", kLaserAttack},
        {"speed_training", kSpeedTraining},
        {"ambush", kAmbush},
    };
    return FindNamed(kEffects, text).value_or(kUnknown);
}

EntityType DefaultBoosterManager::ConvertToEntityType(std::string_view text) {
    using enum EntityType;
    const auto targets = {kMiner, kSword,  kArcher, kArcherTower, kSpear,      kWizard,
                          kGiant, kStatue, kBoss,   kHealer,      kSpearLegend};
    // Only the listed types can be targets: the name of any other, such as `kMinion` or
    // `kCatapult`, gives `kUnknown`, like a text that matches nothing.
    return FindAmong(targets, text).value_or(kUnknown);
}

const EntityBooster& DefaultBoosterManager::GetBooster(BoosterType boosterType) const {
    return boosterConfig.EntityBoosters.at(boosterType);
}

void DefaultBoosterManager::ApplyBooster(BoosterType boosterType) {
    Module::Tracking().TrackUsedBooster();
    Module::Tracking().TrackUseMatchSupport();
    // Effects are applied in the table's order, and each has its own target, amount and duration,
    // so one booster can mix lasting and immediate effects.
    for (const ElementBooster& element : GetBooster(boosterType).Elements) {
        ApplyBoosterElement(boosterType, ConvertToIDBooster(element.Id), ConvertToEntityType(element.Target),
                            element.Amount, element.TimeEffect);
    }
}

void DefaultBoosterManager::ApplyBoosterElement(BoosterType type, IDBooster id, EntityType target, int amount,
                                                int timeEffect) {
    // The first six cases pass the duration on; the next three drop `timeEffect`. An effect
    // "health" with Amount 30 and TimeEffect 10 ends as `ApplyHealthBooster(30)`, its target
    // unused as well.
    switch (id) {
        case IDBooster::kSpeedDig:
            return ApplySpeedDig(type, target, amount, timeEffect);
        case IDBooster::kSpeedAttack:
            return ApplySpeedAttack(type, target, amount, timeEffect);
        case IDBooster::kDefense:
            return ApplyDefense(type, target, amount, timeEffect);
        case IDBooster::kDamage:
            return ApplyDamage(type, target, amount, timeEffect);
        case IDBooster::kLaserAttack:
            return ApplyLaserAttack(type, target, amount, timeEffect);
        case IDBooster::kSpeedTraining:
            return ApplySpeedTraining(type, target, amount, timeEffect);
        case IDBooster::kProvider:
            return ApplyProvider(target);
        case IDBooster::kHealth:
            return ApplyHealth(amount);
        case IDBooster::kAmbush:
            return ApplyAmbush(target, amount);
        // An effect whose text is not in the conversion table ends here and is skipped, while the
        // booster's other effects still apply.
        case IDBooster::kUnknown:
            return;
    }
}

// This and the five methods below differ only in the effect they name. They need an object built
// for a match, since `_boosterControl` is dereferenced unchecked.
void DefaultBoosterManager::ApplySpeedDig(BoosterType type, EntityType target, int amount, int timeEffect) const {
    _boosterControl->ApplyCountDownBooster(type, IDBooster::kSpeedDig, target, amount, timeEffect);
}

void DefaultBoosterManager::ApplySpeedAttack(BoosterType type, EntityType target, int amount, int timeEffect) const {
    _boosterControl->ApplyCountDownBooster(type, IDBooster::kSpeedAttack, target, amount, timeEffect);
}

void DefaultBoosterManager::ApplyDefense(BoosterType type, EntityType target, int amount, int timeEffect) const {
    _boosterControl->ApplyCountDownBooster(type, IDBooster::kDefense, target, amount, timeEffect);
}

void DefaultBoosterManager::ApplyDamage(BoosterType type, EntityType target, int amount, int timeEffect) const {
    _boosterControl->ApplyCountDownBooster(type, IDBooster::kDamage, target, amount, timeEffect);
}

void DefaultBoosterManager::ApplyLaserAttack(BoosterType type, EntityType target, int amount, int timeEffect) const {
    _boosterControl->ApplyCountDownBooster(type, IDBooster::kLaserAttack, target, amount, timeEffect);
}

void DefaultBoosterManager::ApplySpeedTraining(BoosterType type, EntityType target, int amount, int timeEffect) const {
    _boosterControl->ApplyCountDownBooster(type, IDBooster::kSpeedTraining, target, amount, timeEffect);
}

void DefaultBoosterManager::ApplyProvider(EntityType target) const {
    _boosterControl->ApplyProvideBooster(target, /*limited=*/false);
}

void DefaultBoosterManager::ApplyHealth(int amount) const { _boosterControl->ApplyHealthBooster(amount); }

void DefaultBoosterManager::ApplyAmbush(EntityType target, int amount) const {
    _boosterControl->ApplyAmbushBooster(target, amount);
}

}  // namespace Tolvane::Engine
