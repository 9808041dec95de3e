/*
 * Turns boosters into effects for the allied side. Timed ones go to `Boostable`, whose callbacks,
 * connected in `Init`, come back here and switch the effect on and off in the `ControlManager`.
 * The others act at once through the `LevelManager`, by making soldiers or healing the statue.
 */
#include "engine/entities/BoosterControl.hpp"

#include "analytics/events/Track.hpp"
#include "engine/ambience/AmbientSpeaker.hpp"
#include "engine/components/Boostable.hpp"
#include "engine/components/Updater.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {
namespace {

// Marks the soldiers of both kinds of booster, provided and ambush.
constexpr const char* kBoosterClass = Track::Result::Play::ClassResult::UsedBooster;

rt::Vec3 PickPoint(const AmbushSpot& spot) {
    // Half the size, since the offsets run both ways from the centre: a spot of 6 by 2 gives x
    // from -3 to 3 and y from -1 to 1.
    const rt::Vec2 reach = spot.GetScaledSize().XY() / 2;
    const float x = rt::SimulationRandom().Between(-reach.x, reach.x);
    const float y = rt::SimulationRandom().Between(-reach.y, reach.y);
    return spot.GetNode().GetWorldPosition() + rt::Vec3{x, y};
}

}  // namespace

void BoosterControl::OnWake() { Get<Updater>().OnBegin({*this, &BoosterControl::Init}); }

void BoosterControl::Init() {
    auto& boostable = Get<Boostable>();
    boostable.BoostCallback = {*this, &BoosterControl::Boost};
    boostable.TimeEndCallback = {*this, &BoosterControl::EndBoost};
    boostable.ProcessCallback = {*this, &BoosterControl::Process};
}

void BoosterControl::ApplyCountDownBooster(BoosterType type, IDBooster id, EntityType target, int amount,
                                           int timeEffect) {
    Get<Boostable>().ApplyBooster(type, id, target, amount, timeEffect);
}

void BoosterControl::ApplyProvideBooster(EntityType target, bool limited) {
    EntityManager->LevelManager->CreateInstantNewSoldier(target, FactionType::kAlly, kBoosterClass, {}, limited);
}

void BoosterControl::ApplyHealthBooster(int amount) {
    EntityManager->LevelManager->GiveStatueHealth(FactionType::kAlly, amount);
}

void BoosterControl::ApplyAmbushBooster(EntityType target, int amount) {
    // One speaker serves the whole ambush, so it is made ahead of the loop.
    AmbushAmbientSpeaker& speaker = AmbushAmbientSpeaker::Create();
    for (int made = 0; made < amount; ++made) {
        // The picked point is in world space and has to be brought into the view's own.
        const rt::Vec3 position = EntityManager->View->ToLocal(PickPoint(*m_AmbushSpot));
        Entity* unit = EntityManager->LevelManager->CreateInstantNewSoldier(target, FactionType::kAlly, kBoosterClass,
                                                                            position, false);
        // The first failure ends the ambush: if the third of five cannot be made, the two before
        // it stay.
        if (!unit) break;
        // A unit that is no `Soldier` still takes the field, but the speaker does not get it.
        if (auto* soldier = dynamic_cast<Soldier*>(unit)) speaker.AddSoldier(*soldier, true);
    }
}

void BoosterControl::Boost(IDBooster id, EntityType target, int amount) {
    // Mind the order: the callback brings the id first, the manager takes the target first.
    EntityManager->ControlManager->EnableBooster(target, id, amount);
}

void BoosterControl::EndBoost(IDBooster id, EntityType target) {
    EntityManager->ControlManager->DisableBooster(target, id);
}

void BoosterControl::Process(BoosterType type, float progress) { ProcessCallback(type, progress); }

}  // namespace Tolvane::Engine
