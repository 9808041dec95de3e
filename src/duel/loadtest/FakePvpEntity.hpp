#pragma once

#include <string>

#include "duel/protocol/EntityPvpBundle.hpp"

namespace Tolvane {

class FakeEntityPvpManager;

/// A unit of a simulated player. It reports as a real one does, but holds nothing back.
class FakePvpEntity {
public:
    FakePvpEntity(FakeEntityPvpManager& manager, std::string id) : entityManager(manager), entityID(std::move(id)) {}

    const std::string& GetEntityID() const { return entityID; }

    /// Makes up a new place, velocity, facing and animation.
    void SendFakeData();
    void UpdateBeforeSend() const;

    void SendFaceTo(bool forward) const { AddBundle(EntityPvpBundle::FaceTo(forward)); }
    void SendAnimation(Engine::ActionAnimation animation) const { AddBundle(EntityPvpBundle::Animation(animation)); }
    void SendFightInformation(std::string enemyId, Engine::ActionAnimation animation) const {
        AddBundle(EntityPvpBundle::Fight(std::move(enemyId), animation));
    }
    void SendTakeDame(float amount) const { AddBundle(EntityPvpBundle::Damage(amount)); }
    void SendDie() const { AddBundle({DuelCommand::DIE}); }
    void SendSpawnInformation() const { AddBundle({DuelCommand::MAGIC_SPAWN}); }
    void SendStopFighting() const { AddBundle({DuelCommand::STOP_FIGHTING}); }
    void SendVelocity(rt::Vec2 velocity) { lastVelocity = velocity; }

private:
    void AddBundle(EntityPvpBundle bundle) const;

    FakeEntityPvpManager& entityManager;
    std::string entityID;
    rt::Vec3 localPosition;
    rt::Vec2 lastVelocity;
};

}  // namespace Tolvane
