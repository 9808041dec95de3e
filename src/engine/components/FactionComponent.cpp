/*
 * Keeps an entity's side and turns side, type and upgrades into a skin name for its
 * `RigAnimation`. Setting the side dresses enemies at once, while `SetSkinWithSkill` later picks
 * the tier. Both end in the `SetSkin` that takes a name, which does nothing without a rig.
 */
#include "engine/components/FactionComponent.hpp"

#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/RigAnimation.hpp"
#include "foundation/player/Record.hpp"

namespace Tolvane::Engine {
namespace {

constexpr int kSkillsPerTier = 10;
constexpr int kHighestTier = 3;

}  // namespace

void FactionComponent::SetFaction(FactionType faction) {
    faction_ = faction;
    // The side has to be stored first, since `SetSkin` reads it.
    SetSkin();
}

void FactionComponent::Enlist(FactionType faction, ReceiverType receiver) {
    SetFaction(faction);
    Receiver = receiver;
    DamageReceiver = Find<Engine::DamageReceiver>();
    Health = Find<Engine::Health>();
}

void FactionComponent::SetSkin() {
    const EntityType type = GetEntity().Type;
    // Ally units keep the skin they have until a tier is set.
    if (!IsEnemy() || type == EntityType::kStatue || type == EntityType::kUnknown) return;
    SetSkin(type == EntityType::kMinion ? "Enemy" : "Enemy0");
}

void FactionComponent::SetSkin(std::string skin) {
    if (auto* animation = Find<RigAnimation>()) animation->SetSkin(std::move(skin));
}

void FactionComponent::SetSkinWithSkill(int skill) {
    if (GetEntity().Type == EntityType::kStatue) {
        SetSkin("Level0");
        return;
    }
    // Skills 1 to 10 give tier 0, 11 to 20 tier 1, and 31 or more tier 3. Skill 0 also gives 0, as
    // -1 / 10 rounds towards zero.
    const int tier = std::clamp((skill - 1) / kSkillsPerTier, 0, kHighestTier);
    SetSkin((IsEnemy() ? "Enemy" : GetSkinName()) + std::to_string(tier));
}

void FactionComponent::SetSkinWithLevel(int /*level*/) { SetSkin("statue1"); }

std::string FactionComponent::GetSkinName() const { return AllySkinPrefix(GetEntity().Type); }

std::string AllySkinPrefix(EntityType type) {
    // Healers and the boss keep the "Level" prefix whatever the record says.
    const bool hasRomanLook = type != EntityType::kHealer && type != EntityType::kBoss;
    return hasRomanLook && Record::IsRoman() ? "lama" : "Level";
}

bool AreOpponents(const Entity& first, const Entity& second) {
    const auto* firstSide = first.Find<FactionComponent>();
    const auto* secondSide = second.Find<FactionComponent>();
    // An entity without a `FactionComponent` is nobody's opponent.
    return firstSide && secondSide && firstSide->GetFaction() != secondSide->GetFaction();
}

}  // namespace Tolvane::Engine
