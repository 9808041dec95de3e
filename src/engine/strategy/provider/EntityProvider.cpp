#include "engine/strategy/provider/EntityProvider.hpp"

#include <stdexcept>

#include "engine/components/DamageDealer.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Soldiering.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane::Engine {
namespace {

ReceiverType GetReceiverType(EntityType type) {
    switch (type) {
        case EntityType::kMiner:
            return ReceiverType::kOther;
        case EntityType::kArcherTower:
            return ReceiverType::kNotReceiver;
        case EntityType::kStatue:
            return ReceiverType::kStatue;
        case EntityType::kMine:
        case EntityType::kUnknown:
            throw std::out_of_range("Not a unit type: " + std::string(rt::EnumName(type)));
        default:
            return ReceiverType::kSoldier;
    }
}

}  // namespace

EntityProvider::EntityProvider(EntityType type, bool isEnemy) : entityType(type) {
    const bool isRome = isEnemy ? Record::IsEnemyRoman() : Record::IsRoman();
    if (const rt::Template* found = ServiceLocator::Resolve<PrefabManager>().GetEntity(type, isRome)) prefab = *found;
}

Entity* EntityProvider::CreateInstance(IEntityManager* /*manager*/, FactionType factionType,
                                       const IEntityCreator* entityCreator) {
    if (!prefab) return nullptr;
    auto& entity = rt::Instantiate<Entity>(prefab);
    entity.Type = entityType;
    SetDefaultConfig(factionType, entity, entityCreator);
    return &entity;
}

void EntityProvider::SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) {
    if (!entityCreator) throw std::invalid_argument("A unit cannot be set up without its balance values");
    const IEntityCreator& values = *entityCreator;

    entity.Get<FactionComponent>().Enlist(factionType, GetReceiverType(entityType));
    if (auto* move = entity.Find<Move>()) move->Speed = values.SpeedMove;
    if (auto* soldiering = entity.Find<Soldiering>()) soldiering->State = SoldierState::kIdle;
    if (auto* health = entity.Find<Health>()) health->MaxHealth = static_cast<float>(values.Health);
    if (auto* dealer = entity.Find<DamageDealer>()) dealer->Range = static_cast<float>(values.Range);
    if (auto* shootable = entity.Find<Shootable>()) {
        shootable->Speed = values.SpeedAttack;
        shootable->Amount = {static_cast<float>(values.Damage[0]), static_cast<float>(values.Damage[1])};
        shootable->ChargeAmount = static_cast<float>(values.DamageCharge);
    }
}

}  // namespace Tolvane::Engine
