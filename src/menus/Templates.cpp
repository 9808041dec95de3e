/*
 * Makes the menus' templates known to the runtime in two ways: dialogs go into a list that the
 * caller owns, and the rows inside the empire dialog are registered one by one with their build
 * functions.
 */
#include "menus/Templates.hpp"

#include "menus/boosters/DialogBooster.hpp"
#include "menus/empire/DialogEmpire.hpp"
#include "menus/empire/DialogEmpireEntries.hpp"
#include "menus/gifts/DialogHourlyReward.hpp"
#include "menus/gifts/DialogSubscriptionDouble.hpp"
#include "menus/gifts/DialogSubscriptionGift.hpp"
#include "menus/rating/DialogRate.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/DialogSettings.hpp"
#include "menus/shop/DialogCoins.hpp"
#include "menus/shop/DialogGems.hpp"
#include "menus/shop/DialogShop.hpp"
#include "menus/shop/DialogWatchMore.hpp"
#include "menus/starter/DialogStarterPack.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"

namespace Tolvane {

// Each call works on the same `templates`, so the groups only order the list for reading. A new
// dialog has to be named in one of them to be included.
void AddMenuDialogs(std::vector<rt::Template>& templates) {
    AddDialogTemplates<DialogSettings, DialogLangue, DialogRate>(templates);
    AddDialogTemplates<DialogBooster, DialogStarterPack, DialogUpgrade>(templates);
    AddDialogTemplates<DialogHourlyReward, DialogSubscriptionGift, DialogSubscriptionDouble>(templates);
    AddDialogTemplates<DialogCoins, DialogGems, DialogShop, DialogWatchMore, DialogWatchMoreCoins>(templates);
    AddDialogTemplates<DialogEmpire>(templates);
}

void RegisterMenuResources() {
    // Path and build function come from the same class, so the two cannot be paired wrongly as
    // long as both name it.
    rt::RegisterTemplate(DialogEmpireTalentEntry::kTemplate, DialogEmpireTalentEntry::Build);
    rt::RegisterTemplate(DialogEmpireTroopEntry::kTemplate, DialogEmpireTroopEntry::Build);
}

}  // namespace Tolvane
