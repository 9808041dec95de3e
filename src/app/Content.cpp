/*
 * Collects the content of the game's modules in two steps: RegisterContent makes scenes and
 * templates known to the runtime, and ListTemplates fills the lists of a `PrefabManager`.
 * StartGame runs the first before it loads the launcher by name.
 */
#include "app/Content.hpp"

#include "app/LauncherScene.hpp"
#include "battle/BattleScenes.hpp"
#include "dialogs/Templates.hpp"
#include "duel/Templates.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "framework/Templates.hpp"
#include "menus/Templates.hpp"
#include "menus/main/MainMenuScene.hpp"
#include "menus/match/Templates.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {

void RegisterContent() {
    Kolbrin::RegisterTemplates();
    RegisterDialogResources();
    RegisterMenuResources();
    rt::RegisterScene(SceneNames::kLauncher, BuildLauncherScene);

    // The duel gate is added to the same root once the menu has been built.
    rt::RegisterScene(SceneNames::kMainMenu, [](rt::Node& root) {
        BuildMainMenuScene(root);
        AddDuelGate(root);
    });

    RegisterBattleScenes();
    RegisterDuelContent();
}

void ListTemplates(PrefabManager& prefabs) {
    // All three add to the same dialog list.
    AddCommonDialogs(prefabs.inputDialog);
    AddMatchDialogs(prefabs.inputDialog);
    AddMenuDialogs(prefabs.inputDialog);
    ListBattleTemplates(prefabs);
    ListDuelTemplates(prefabs);
}

}  // namespace Tolvane
