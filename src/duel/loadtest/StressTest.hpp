#pragma once

#include <memory>
#include <vector>

#include "duel/connection/DuelClient.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class FakeEntityPvpManager;
class FakePvpEntity;

/// The screen of `tolvane-loadtest`. It loads a server with guests who pair up in rooms of their own making, ask for
/// forty swordsmen each, and stream invented state for them.
class StressTest final : public rt::Component {
public:
    /// The program's only scene.
    static void BuildScene(rt::Node& root);

    /// Adds as many players as the field says, if it holds a number.
    void StartTest();
    void UpdateUI() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    rt::Routine CreatePlayers(int playerTestCount);
    void CreatePlayer();
    void QuickMatch(DuelClient& client) const;
    void OnExtensionResponse(DuelClient& client, FakeEntityPvpManager& manager,
                             const net::event::ExtensionResponse& response);
    void SendFakeData() const;

    rt::Ref<rt::ui::TextField> playerCountText;
    rt::Ref<rt::ui::Label> roomText;
    rt::Ref<rt::ui::Label> playerText;

    ConnectionSettings config;
    std::vector<std::shared_ptr<DuelClient>> clients_;
    /// Each belongs to a manager under this node.
    std::vector<FakePvpEntity*> fakePvpEntities;
    rt::Timer dataLoop_;
};

}  // namespace Tolvane
