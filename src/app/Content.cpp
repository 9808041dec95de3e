#include "app/Content.hpp"

#include "app/LauncherScene.hpp"
#include "battle/level/LevelTemplates.hpp"
#include "dialogs/Templates.hpp"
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
    RegisterLevelTemplates();
    rt::RegisterScene(SceneNames::kLauncher, BuildLauncherScene);

    rt::RegisterScene(SceneNames::kMainMenu, BuildMainMenuScene);

    rt::RegisterScene(SceneNames::kTutorial, [](rt::Node&) {});
}

void ListTemplates(PrefabManager& prefabs) {
    AddCommonDialogs(prefabs.inputDialog);
    AddMatchDialogs(prefabs.inputDialog);
    AddMenuDialogs(prefabs.inputDialog);
    ListLevelTemplates(prefabs);
}

}  // namespace Tolvane
