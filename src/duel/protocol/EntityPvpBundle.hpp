#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Enums.hpp"
#include "net/DuelProtocol.hpp"
#include "net/Object.hpp"
#include "runtime/core/Math.hpp"

namespace Tolvane {

/// One change in the state of one battle object.
struct EntityPvpBundle {
    /// One of `DuelCommand`'s, from "8" to "16".
    std::string_view command;
    net::Object data;

    static EntityPvpBundle Position(rt::Vec3 position);
    static EntityPvpBundle Velocity(rt::Vec2 velocity);
    static EntityPvpBundle Animation(Engine::ActionAnimation animation);
    static EntityPvpBundle FaceTo(bool forward);
    static EntityPvpBundle Fight(std::string enemyId, Engine::ActionAnimation animation);
    static EntityPvpBundle Damage(float amount);

    net::Object ToDataObject() const;
};

/// The changes of one battle object that wait to be sent, oldest first.
struct EntityPvpBundleWrapper {
    std::string entityID;
    std::vector<EntityPvpBundle> bundles;

    net::Object ToDataObject() const;
};

/// Collects the changes of all objects between two state messages.
class BundleQueue {
public:
    static constexpr float kSecondsBetweenSends = 0.2f;

    void Append(const std::string& entityID, EntityPvpBundle bundle);
    /// Appends, and drops the object's waiting entry with the same command.
    void Replace(const std::string& entityID, EntityPvpBundle bundle);

    bool IsEmpty() const { return wrappers.empty(); }
    /// Empties the queue into the parameters of one "17".
    net::Object TakeMessage();

private:
    std::map<std::string, EntityPvpBundleWrapper> wrappers;
};

}  // namespace Tolvane
