#include "app/Content.hpp"

#include "app/LauncherScene.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {

void RegisterContent() {
    rt::RegisterScene(SceneNames::kLauncher, BuildLauncherScene);

    rt::RegisterScene(SceneNames::kMainMenu, [](rt::Node&) {});

    rt::RegisterScene(SceneNames::kTutorial, [](rt::Node&) {});
}

void ListTemplates([[maybe_unused]] PrefabManager& prefabs) {}

}  // namespace Tolvane
