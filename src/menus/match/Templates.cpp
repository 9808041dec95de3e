/*
 * Registers templates for the nine dialogs named in the list, in one call that passes on the
 * caller's vector. A further match dialog needs its include and a place in that list to be
 * registered here.
 */
#include "menus/match/Templates.hpp"

#include "menus/match/DialogBeginGame.hpp"
#include "menus/match/DialogBuyReinforcements.hpp"
#include "menus/match/DialogDefeated.hpp"
#include "menus/match/DialogPause.hpp"
#include "menus/match/DialogReinforcements.hpp"
#include "menus/match/DialogRomanNotify.hpp"
#include "menus/match/DialogVictory.hpp"
#include "menus/match/ResultAnimations.hpp"

namespace Tolvane {

void AddMatchDialogs(std::vector<rt::Template>& templates) {
    AddDialogTemplates<DialogBeginGame, DialogBuyReinforcements, DialogDefeated, DialogDefeatedAnim, DialogPause,
                       DialogReinforcements, DialogRomanNotify, DialogVictory, DialogVictoryAnim>(templates);
}

}  // namespace Tolvane
