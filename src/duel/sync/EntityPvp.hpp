#pragma once

#include <optional>
#include <string>

#include "duel/protocol/EntityPvpBundle.hpp"
#include "engine/Hosts.hpp"
#include "engine/components/EntityComponent.hpp"

namespace Tolvane {

class MovePvp;

/// The identity that both players know a unit or a statue by. It queues what the object reports, leaving out what
/// the opponent knows already.
class EntityPvp final : public Engine::EntityComponent, public Engine::IEntityPvp {
public:
    /// Empty on a statue.
    rt::Ref<MovePvp> movePvp;
    bool isStatue = false;

    const std::string& GetEntityID() const override { return entityID; }
    void SetID(std::string id) { entityID = std::move(id); }
    /// False for the opponent's objects, which only follow what is received.
    bool IsSimulatedHere() const;

    void SendAnimation(Engine::ActionAnimation animation) override;
    void SendFaceTo(bool forward);
    void SendFightInformation(const std::string& enemyId, Engine::ActionAnimation animation) override;
    void SendTakeDame(float amount) override { AddBundle(EntityPvpBundle::Damage(amount)); }
    void SendDie() override { AddBundle({DuelCommand::DIE}); }
    void SendSpawnInformation() override { AddBundle({DuelCommand::MAGIC_SPAWN}); }
    void SendStopFighting() override;
    /// Only notes it: the last one goes out with the next bundle.
    void SendVelocity(rt::Vec2 velocity);

    /// Queues the velocity and the position, if they have changed.
    void UpdateBeforeSend();
    void AddBundle(EntityPvpBundle bundle) const;

    // What the opponent reports.
    void UpdateLocalPosition(rt::Vec3 position) const;
    void UpdateVelocity(rt::Vec2 velocity) const;

private:
    std::string entityID;
    rt::Vec2 lastVelocity;

    // Each is empty until it has been queued once.
    std::optional<rt::Vec3> lastSendPosition;
    std::optional<rt::Vec2> lastSendVelocity;
    std::optional<bool> lastFaceTo;

    Engine::ActionAnimation lastAnimation = Engine::ActionAnimation::kNone;
    /// When `lastAnimation` was queued, in game time.
    double lastSendAnimation = 0;
};

}  // namespace Tolvane
