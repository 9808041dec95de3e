/*
 * Classifies a touched entity by its marker component and, for bases, by faction.
 */
#include "engine/collision/Zones.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/entities/Markers.hpp"

namespace Tolvane::Engine {

Zone ZoneFor(const Entity& unit, const Entity& touched) {
    // Tested before any faction is read, so either side's rear area gives kRearArea.
    if (touched.Find<RearArea>()) return Zone::kRearArea;
    if (!touched.Find<Base>()) return Zone::kNone;
    const bool isOwn = touched.Get<FactionComponent>().GetFaction() == unit.Get<FactionComponent>().GetFaction();
    return isOwn ? Zone::kOwnBase : Zone::kEnemyBase;
}

}  // namespace Tolvane::Engine
