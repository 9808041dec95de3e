#pragma once

#include <map>
#include <memory>
#include <string>

#include "duel/protocol/EntityPvpBundle.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

class DuelClient;
class EntityPvp;

/// One duel's hub. It knows every object by its id, sends what the player's have queued five times a second of game
/// time, and applies what the opponent sends.
class EntityPvpManager final : public rt::Component {
public:
    /// That of the current duel, if there is one.
    static const rt::Ref<EntityPvpManager>& Instance();

    /// Throws for an id that is taken.
    void AddNewEntityPvp(EntityPvp& entityPvp);
    /// Also after its object has gone, unless it was the opponent who reported the death.
    bool IsTaken(const std::string& id) const { return entities.contains(id); }
    bool IsInDictionary(const std::string& id) const { return GetEntity(id) != nullptr; }
    /// Null for an unknown id, and for an object that has gone.
    EntityPvp* GetEntity(const std::string& id) const;
    /// The opponent's living units and towers, its statue aside.
    int CountOpponentUnits() const;

    /// Of a position, a velocity, an animation and a facing, only an object's latest is sent.
    void AddBundle(const std::string& entityID, EntityPvpBundle bundle);
    /// Applies a received "17", skipping the entries that are malformed or not the opponent's to send.
    void HandleBundle(const net::Object& data);

    // For debugging.
    rt::Vec3 GetEntityPosition(const std::string& id) const;
    static std::string GetRandomEntityID();
    /// Appends a line of JSON to "log.txt" in the data folder.
    static void WriteToFile(const net::Object& data);

    void OnWake() override;
    void OnStart() override;

private:
    void SendBundle();
    void HandleEntry(const std::string& id, std::string_view command, const net::Object& data);
    void DrivePuppet(EntityPvp& puppet, std::string_view command, const net::Object& data) const;
    void FightFromInformation(const EntityPvp& puppet, const net::Object& data) const;

    std::map<std::string, rt::Ref<EntityPvp>> entities;
    BundleQueue queue_;
    std::shared_ptr<DuelClient> client;
};

}  // namespace Tolvane
