/*
 * Rates a unit as a whole number from whichever of health and attack it has.
 */
#include "engine/components/PointComponent.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Shootable.hpp"

namespace Tolvane::Engine {

FactionType PointComponent::GetFactionType() const { return Get<FactionComponent>().GetFaction(); }

int PointComponent::GetPoint() const {
    int points = 0;
    if (const auto* health = Find<Health>()) points += static_cast<int>(health->GetCurrentHealth());
    if (const auto* shootable = Find<Shootable>()) {
        // Each part is truncated separately: a top Amount of 6, SkillDamage 1 and BoostDamage 1.5
        // give 10.5, counted as 10.
        points += static_cast<int>((shootable->Amount.back() + shootable->SkillDamage) * shootable->BoostDamage);
    }
    return points;
}

}  // namespace Tolvane::Engine
