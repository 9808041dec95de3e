#include "engine/entities/Entity.hpp"

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "runtime/physics/Body.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

// What a unit's step asks of its own entity and of others most, besides its side and its movement, which lie in the
// entity itself; measured over a melee.
[[maybe_unused]] const bool kHotSlotsPlaced =
    (ComponentSlots::PlaceFirst<DuelLink, rt::Body, Shootable, Health, RigAnimation, DamageDealer, DamageReceiver,
                                HasBody>(),
     true);

constexpr float kStrikeCooldown = 35;

}  // namespace

bool Entity::KillMe() {
    if (!IsAlive) return false;
    IsAlive = false;
    if (EntityManager) EntityManager->MarkDestroy(*this);
    onDie(Type);
    return true;
}

bool Entity::isBehindBase() const {
    const auto* faction = Find<FactionComponent>();
    return faction && faction->IsBehindTheBase;
}

void Entity::ResetStriker() {
    if (!std::exchange(IsStrike, false)) return;
    rt::tween::After(kStrikeCooldown, {*this, [this] { IsStrike = true; }}).In(rt::TimeBase::Unscaled);
}

bool Entity::Resurrect() { return !std::exchange(IsAlive, true); }

void Entity::OnDestroy() {
    if (EntityManager) EntityManager->RemoveEntity(*this);
}

}  // namespace Tolvane::Engine
