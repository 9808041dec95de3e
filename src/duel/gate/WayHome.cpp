/*
 * Brings the player back from the duel to the main menu, and reads the switch that tells whether
 * that way ends at the shop.
 */
#include "duel/gate/WayHome.hpp"

#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "menus/main/MainMenu.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/json/Json.hpp"

namespace Tolvane {

void LoadMainMenu(rt::Callback<void(MainMenu&)> onLoaded) {
    auto loading = ServiceLocator::Resolve<SceneLoader>().LoadScene<MainMenu>(SceneNames::kMainMenu);
    // Nobody awaits the load, so the continuation has to own the callback, which is moved into it.
    Forget(Then(std::move(loading), [onLoaded = std::move(onLoaded)](const rt::Ref<MainMenu>& menu) {
        rt::GetClock().timeScale = 1;  // The duel may have been left under a dialog that had paused it.
        // If the load gives no menu, the callback is not called, but the game's clock runs again
        // all the same.
        if (menu) onLoaded(*menu);
    }));
}

bool ReturnsToShop() {
    const rt::Json& switches = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::FunctionConfig);
    // A missing switch counts as 0, and any value other than 1 means no.
    return switches.Get("pvp_button_in_booster_dialog", 0) == 1;
}

}  // namespace Tolvane
