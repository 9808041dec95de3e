/*
 * Ties the duel to the rest of the game in three separate steps: it registers a template and the
 * scenes under their names, fills in the prefab lists, and adds the gate to the main menu.
 */
#include "duel/Templates.hpp"

#include "duel/gate/PvpManager.hpp"
#include "duel/lobby/LobbyScene.hpp"
#include "duel/lobby/RoomListItem.hpp"
#include "duel/match/DialogBeginGamePvP.hpp"
#include "duel/match/DialogLostConnectionPVP.hpp"
#include "duel/match/LevelScenePvP.hpp"
#include "duel/match/LevelViewPvp.hpp"
#include "duel/match/ResultDialogsPvp.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "menus/main/MainMenu.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {

void RegisterDuelContent() {
    rt::RegisterTemplate(RoomListItem::kTemplate, RoomListItem::Build);
    rt::RegisterScene(SceneNames::kLobby, BuildLobbyScene);
    rt::RegisterScene(SceneNames::kDuel, LevelScenePvP::BuildScene);
}

void ListDuelTemplates(PrefabManager& prefabs) {
    prefabs.LevelPvp = LevelViewPvp::GetTemplate();
    AddDialogTemplates<DialogBeginGamePvP, DialogDefeatedPvp, DialogLostConnectionPVP, DialogVictoryPvp>(
        prefabs.inputDialog);
}

void AddDuelGate(rt::Node& mainMenuRoot) {
    // The node must already have its `MainMenu` with these references set, because they are copied
    // just once.
    const auto& menu = mainMenuRoot.Get<MainMenu>();
    // The gate uses the references when its `OnStart` applies the lock, so they have to be filled
    // in before then.
    auto& gate = mainMenuRoot.Add<PvpManager>();
    gate.onlineButton = menu.onlineButton;
    gate.unlockPanel = menu.unlockPanel;
    gate.unlockText = menu.unlockText;
}

}  // namespace Tolvane
