/*
 * Gathers small pieces of player state behind static calls, each kept in a different place. The
 * Roman flags sit in a global that lasts as long as the process, the empire choice, unlocks and
 * lent booster marker go to the plain preferences, and coins are passed on to the StoreManager
 * service. The player's Roman flag also decides which upgrade record DefaultUpgradeManager uses.
 */
#include "foundation/player/Record.hpp"

#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {
namespace {

constexpr std::string_view kBaseEmpire = "base";
/// Open to everyone from the start, like the base empire.
constexpr std::string_view kRomanEmpire = "roman";

struct RomanSides {
    bool player = false;
    bool enemy = false;
};

// The empire "x" is stored under "x-empire-unlocked". Changing the suffix would lock every empire
// that players have already unlocked.
std::string UnlockKey(std::string_view empire) { return std::string(empire) + "-empire-unlocked"; }

}  // namespace

bool Record::IsRoman() { return rt::Global<RomanSides>().player; }

void Record::SetRoman(bool roman) { rt::Global<RomanSides>().player = roman; }

bool Record::IsEnemyRoman() { return rt::Global<RomanSides>().enemy; }

void Record::SetEnemyRoman(bool roman) { rt::Global<RomanSides>().enemy = roman; }

int Record::GetCoin() { return ServiceLocator::Resolve<StoreManager>().GetCoins(); }

// Goes through the wallet, so its limit on rises applies and its listeners run.
void Record::SetCoin(int coins) { ServiceLocator::Resolve<StoreManager>().SetCoins(coins); }

std::string Record::GetSelectedEmpire() {
    std::string empire = rt::Preferences::Plain().GetString(k_SelectedEmpire);
    return empire.empty() ? std::string(kBaseEmpire) : empire;
}

// Leaves the Roman flags as they are; they are set separately through SetRoman.
void Record::SetSelectedEmpire(std::string_view empire) {
    rt::Preferences::Plain().SetString(k_SelectedEmpire, empire);
}

bool Record::IsBaseEmpire() { return GetSelectedEmpire() == kBaseEmpire; }

bool Record::IsEmpireUnlocked(std::string_view empire) {
    // An empty name counts as the base empire, as it does in GetSelectedEmpire.
    if (empire.empty() || empire == kBaseEmpire || empire == kRomanEmpire) return true;
    return rt::Preferences::Plain().GetInt(UnlockKey(empire)) > 0;
}

void Record::UnlockEmpire(std::string_view empire) { rt::Preferences::Plain().SetInt(UnlockKey(empire), 1); }

int Record::GetTutorial2BoosterAmbushRetrack() {
    return rt::Preferences::Plain().GetInt(k_Tutorial2BoosterAmbushRetrack);
}

void Record::SetTutorial2BoosterAmbushRetrack(int lent) {
    rt::Preferences::Plain().SetInt(k_Tutorial2BoosterAmbushRetrack, lent);
}

void Record::TakeBackLentBooster() {
    if (GetTutorial2BoosterAmbushRetrack() <= 0) return;
    // The marker is cleared before the booster goes, so a repeated call returns early and cannot
    // take one that the player owns. If the step after it fails, the player keeps the lent
    // booster.
    SetTutorial2BoosterAmbushRetrack(0);
    ServiceLocator::Resolve<BoosterStoreManager>().TakeBooster(BoosterType::kAmbush);
}

}  // namespace Tolvane
