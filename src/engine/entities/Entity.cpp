#include "engine/entities/Entity.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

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
