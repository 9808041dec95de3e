/*
 * Judges a unit's place by its x alone, against the base points and the centre, and stores the
 * answers as flags in `FactionComponent`. The side a base lies on depends on the local player,
 * which `OnStart` reads before it first uses it.
 */
#include "engine/components/Whereabouts.hpp"

#include "engine/Hosts.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IEntityManager.hpp"

namespace Tolvane::Engine {

void Whereabouts::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("IsInEnemyArea", *this, &Whereabouts::IsInEnemyArea);
    tasks.AddCondition("IsPastEnemyBase", *this, &Whereabouts::IsPastEnemyBase);
}

void Whereabouts::OnWake() {
    Get<Updater>().OnUpdate({*this, [this](float) { SetBehindTheBase(); }});
}

void Whereabouts::OnStart() {
    playerId = GetLocalPlayer();
    SetBehindTheBase();
}

bool Whereabouts::AdvancesRight() const { return Get<FactionComponent>().IsAlly() && playerId == PlayerID::kPlayer1; }

bool Whereabouts::IsBehindBase() const { return IsBehindBaseOf(Get<FactionComponent>().IsAlly()); }

bool Whereabouts::IsPastEnemyBase() const { return IsBehindBaseOf(!Get<FactionComponent>().IsAlly()); }

// The second player of a duel has the two points swapped: the "left" one is always this player's base.
bool Whereabouts::IsBehindBaseOf(bool allySide) const {
    const auto& world = GetEntityManager();
    // Without a world or its left base point, a unit counts as behind neither base.
    if (!world || !world->LeftBasePoint) return false;

    const float base = (allySide ? world->LeftBasePoint : world->RightBasePoint)->position.x;
    // An ally's base lies left for player 1 (true == true) and right for player 2 (true == false);
    // an enemy's is the other way round.
    const bool liesLeft = allySide == (playerId == PlayerID::kPlayer1);
    return liesLeft ? GetPosition().x <= base : GetPosition().x >= base;
}

bool Whereabouts::IsInEnemyArea() const {
    constexpr float kBand = 4;
    auto& faction = Get<FactionComponent>();
    const float center = GetEntityManager()->CenterPoint->position.x;
    // With the centre at 10, an ally of player 1 gets true from 14 on and false up to 6; at 12 the
    // stored answer stands.
    if (GetPosition().x >= center + kBand) {
        faction.InEnemyArea = AdvancesRight();
    } else if (GetPosition().x <= center - kBand) {
        faction.InEnemyArea = !AdvancesRight();
    }
    return faction.InEnemyArea;
}

void Whereabouts::SetBehindTheBase() const { Get<FactionComponent>().IsBehindTheBase = IsBehindBase(); }

void Whereabouts::RetreatByPassTheBase() const {
    auto& faction = Get<FactionComponent>();
    // Set before the callback, so that whatever handles it finds the unit already marked.
    faction.InRearArea = true;
    GetEntityManager()->LevelCallback.ByPassTheBaseWhenRetreat(GetEntity(), faction.GetFaction());
}

void Whereabouts::LeavingRearArea() const { Get<FactionComponent>().InRearArea = false; }

}  // namespace Tolvane::Engine
