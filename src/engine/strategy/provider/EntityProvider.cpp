/*
 * Builds units of one type. The constructor copies the template for the unit's side, and
 * CreateInstance turns that copy into an entity, marks its type and passes it to SetDefaultConfig,
 * which writes the balance values into whichever components the entity has. SetDefaultConfig can
 * also be called alone on an existing entity, so it takes the type from the provider and not from
 * the entity.
 */
#include "engine/strategy/provider/EntityProvider.hpp"

#include <map>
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

using enum EntityType;

/// How targeting ranks each kind of unit.
const std::map<EntityType, ReceiverType> entityReceiver{
    {kMiner, ReceiverType::kOther},      {kSword, ReceiverType::kSoldier},
    {kArcher, ReceiverType::kSoldier},   {kSpear, ReceiverType::kSoldier},
    {kWizard, ReceiverType::kSoldier},   {kGiant, ReceiverType::kSoldier},
    {kMinion, ReceiverType::kSoldier},   {kBoss, ReceiverType::kSoldier},
    {kHealer, ReceiverType::kSoldier},   {kSpearLegend, ReceiverType::kSoldier},
    {kCatapult, ReceiverType::kSoldier}, {kArcherTower, ReceiverType::kNotReceiver},
    {kStatue, ReceiverType::kStatue},
};

}  // namespace

// Without a template for this type and side, `prefab` stays empty, and CreateInstance then returns
// null before it looks at the balance values.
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

// `Get` is used for the one component that each unit must have, and `Find` for those that a type
// may lack. The values are assigned, not added, so a second call overwrites a bonus that was added
// to `MaxHealth` in between. Skills must therefore be applied afterwards.
void EntityProvider::SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) {
    if (!entityCreator) throw std::invalid_argument("A unit cannot be set up without its balance values");
    const IEntityCreator& values = *entityCreator;

    // `at` throws for a type that is not in `entityReceiver`, so a new unit type needs a row there
    // too.
    entity.Get<FactionComponent>().Enlist(factionType, entityReceiver.at(entityType));
    if (auto* move = entity.Find<Move>()) move->Speed = values.SpeedMove;
    if (auto* soldiering = entity.Find<Soldiering>()) soldiering->State = SoldierState::kIdle;
    if (auto* health = entity.Find<Health>()) health->MaxHealth = static_cast<float>(values.Health);
    if (auto* dealer = entity.Find<DamageDealer>()) dealer->Range = static_cast<float>(values.Range);
    if (auto* shootable = entity.Find<Shootable>()) {
        // This is the time between two attacks, so a larger value means a slower unit.
        shootable->Speed = values.SpeedAttack;
        shootable->Amount = {static_cast<float>(values.Damage[0]), static_cast<float>(values.Damage[1])};
        shootable->ChargeAmount = static_cast<float>(values.DamageCharge);
    }
}

}  // namespace Tolvane::Engine
