#include "menus/Templates.hpp"

#include "menus/boosters/DialogBooster.hpp"
#include "menus/rating/DialogRate.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/DialogSettings.hpp"
#include "menus/starter/DialogStarterPack.hpp"

namespace Tolvane {

void AddMenuDialogs(std::vector<rt::Template>& templates) {
    AddDialogTemplates<DialogSettings, DialogLangue, DialogRate>(templates);
    AddDialogTemplates<DialogBooster, DialogStarterPack>(templates);
}

}  // namespace Tolvane
