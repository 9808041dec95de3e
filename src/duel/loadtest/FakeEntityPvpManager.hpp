#pragma once

#include <map>
#include <memory>

#include "duel/connection/DuelClient.hpp"
#include "duel/loadtest/FakePvpEntity.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// One simulated player's units, and the loop that streams their state.
class FakeEntityPvpManager final : public rt::Component {
public:
    explicit FakeEntityPvpManager(std::shared_ptr<DuelClient> client) : client(std::move(client)) {}

    /// The unit lasts as long as this does. Throws for an id that is taken.
    FakePvpEntity& AddNewEntityPvp(const std::string& id);
    void AddBundle(const std::string& entityID, EntityPvpBundle bundle) { queue_.Replace(entityID, std::move(bundle)); }

    void OnStart() override;

private:
    void SendBundle();

    std::shared_ptr<DuelClient> client;
    std::map<std::string, FakePvpEntity> entities;
    BundleQueue queue_;
};

}  // namespace Tolvane
