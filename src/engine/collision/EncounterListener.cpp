/*
 * Filters contacts down to living opponents and reports them to the unit's own DamageDealer. The
 * other unit learns of the meeting only from a report in which it is `entity`.
 */
#include "engine/collision/EncounterListener.hpp"

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Soldiering.hpp"

namespace Tolvane::Engine {
namespace {

// Serves both the miner's FightState and the soldier's State, since each enum has these two names.
template <typename State>
bool SeeksFight(State state) {
    return state == State::kPrepair || state == State::kFight;
}

void Meet(const Entity& entity, const Entity& other) {
    auto* dealer = entity.Find<DamageDealer>();
    auto* receiver = other.Find<DamageReceiver>();
    if (dealer && receiver && entity.IsAlive && other.IsAlive && AreOpponents(entity, other)) {
        dealer->OnCollisionEntered(*receiver);
    }
}

}  // namespace

void EncounterListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2, IEntityManager&) {
    const auto* mining = entity.Find<Mining>();
    // A miner's fighting is tracked apart from his mining, so FightState decides here and not
    // State.
    if (mining && SeeksFight(mining->FightState)) Meet(entity, otherEntity);
    const auto* soldiering = entity.Find<Soldiering>();
    if (soldiering && SeeksFight(soldiering->State)) Meet(entity, otherEntity);
}

}  // namespace Tolvane::Engine
