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
    : _boosterControl(entityManager.FindEntities<BoosterControl>().First()) {
    if (!_boosterControl) throw std::logic_error("The level has no BoosterControl");
    _boosterControl->ProcessCallback = std::move(callback);
    Init();
}

void DefaultBoosterManager::Init() {
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::EntityBooster);
    for (const rt::Json& item : document["boosters"].Items()) {
        const auto booster = rt::FromJson<EntityBooster>(item);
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
    return FindAmong(targets, text).value_or(kUnknown);
}

const EntityBooster& DefaultBoosterManager::GetBooster(BoosterType boosterType) const {
    return boosterConfig.EntityBoosters.at(boosterType);
}

void DefaultBoosterManager::ApplyBooster(BoosterType boosterType) {
    Module::Tracking().TrackUsedBooster();
    Module::Tracking().TrackUseMatchSupport();
    for (const ElementBooster& element : GetBooster(boosterType).Elements) {
        ApplyBoosterElement(boosterType, ConvertToIDBooster(element.Id), ConvertToEntityType(element.Target),
                            element.Amount, element.TimeEffect);
    }
}

void DefaultBoosterManager::ApplyBoosterElement(BoosterType type, IDBooster id, EntityType target, int amount,
                                                int timeEffect) {
    switch (id) {
        case IDBooster::kSpeedDig:
        case IDBooster::kSpeedAttack:
        case IDBooster::kDefense:
        case IDBooster::kDamage:
        case IDBooster::kLaserAttack:
        case IDBooster::kSpeedTraining:
            _boosterControl->ApplyCountDownBooster(type, id, target, amount, timeEffect);
            break;
        case IDBooster::kProvider:
            _boosterControl->ApplyProvideBooster(target, false);
            break;
        case IDBooster::kHealth:
            _boosterControl->ApplyHealthBooster(amount);
            break;
        case IDBooster::kAmbush:
            _boosterControl->ApplyAmbushBooster(target, amount);
            break;
        case IDBooster::kUnknown:
            break;
    }
}

}  // namespace Tolvane::Engine
