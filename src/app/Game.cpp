#include "app/Game.hpp"

#include "app/Content.hpp"
#include "app/StartUp.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {

void StartGame() {
    // Both throw what the player must hear before anything else happens.
    rt::Settings::Current();
    rt::Preferences::Open();

    RegisterContent();
    ServiceLocator::SetStartUp(ConstructServices);
    rt::LoadScene(SceneNames::kLauncher);
}

}  // namespace Tolvane
