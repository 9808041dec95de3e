/*
 * Supplies the script commands that know this game: its menu, wallet, dialogs, audio, ads, store
 * and saves. Each handler takes its words from Arguments, acts on the game's own services or
 * stores, and throws a Failure when an expectation is not met or a word is unknown. The table at
 * the end ties the handlers to their usage lines, and RunLine finds them there. Handlers that need
 * the game to move on step it or wait; the others return without running a frame.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "dialogs/Dialog.hpp"
#include "drive/Gallery.hpp"
#include "drive/Script.hpp"
#include "drive/Sight.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/main/MainMenu.hpp"
#include "runtime/audio/SoundOutput.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/ui/Ui.hpp"
#include "sdk/ads/LocalAdMediation.hpp"
#include "sdk/store/LocalStorefront.hpp"

namespace drive {
namespace {

using Tolvane::ServiceLocator;

// Text takes the rest of the line, so a scene name with blanks needs no quotes.
void LoadScene(Game& game, Arguments& arguments) {
    rt::LoadScene(arguments.Text());
    game.Step();
}

void AwaitQuietMenu(Game& game, Arguments&) {
    if (!game.WaitUntil([] { return rt::FindInScenes<Tolvane::MainMenu>() != nullptr; }, 30)) {
        throw Failure("the main menu did not open");
    }
    // A pop-up opens when the booster panel has faded in.
    game.Wait(0.6);
    // Looked up afresh, because the scene may have changed during the wait and the menu found
    // before it may be gone.
    const auto* menu = rt::FindInScenes<Tolvane::MainMenu>();
    if (!menu) throw Failure("the main menu has gone again");
    for (Tolvane::DialogBase* popUp : menu->GetPopUps()) popUp->Hide(true);
    game.Wait(0.4);
}

void ExpectWallet(Game&, Arguments& arguments) {
    // Fractions are cut off, so 2.9 is compared as 2.
    const int coins = static_cast<int>(arguments.Number());
    const int gems = static_cast<int>(arguments.Number());
    const auto& wallet = ServiceLocator::Resolve<Tolvane::StoreManager>();
    if (wallet.GetCoins() != coins || wallet.GetGems() != gems) {
        throw Failure(rt::Format("it holds {0} coins and {1} gems", wallet.GetCoins(), wallet.GetGems()));
    }
}

void ExpectSolvent(Game&, Arguments&) {
    const auto& wallet = ServiceLocator::Resolve<Tolvane::StoreManager>();
    if (wallet.GetCoins() < 0 || wallet.GetGems() < 0) {
        throw Failure(rt::Format("it holds {0} coins and {1} gems", wallet.GetCoins(), wallet.GetGems()));
    }
    for (const auto& [type, count] : ServiceLocator::Resolve<Tolvane::BoosterStoreManager>().GetBoosters()) {
        if (count < 0) throw Failure(rt::Format("it owns {0} of the booster {1}", count, rt::EnumName(type)));
    }
}

// The menu can exist while it is hidden or covered by its pop-ups, so existing, showing and having
// no pop-up are tested separately.
bool IsQuietMenu() {
    const auto* menu = rt::FindInScenes<Tolvane::MainMenu>();
    return menu && !FindVisible("MainMenu").empty() && menu->GetPopUps().empty();
}

/// The buttons that a player looks for to get away from a screen, the likeliest first.
const rt::Node* FindWayOut() {
    constexpr std::string_view kWaysOut[] = {"Close", "Back",  "Home",    "Quit",  "Exit",
                                             "Ok",    "Next",  "Cancel",  "Claim", "Outside",
                                             "Pause", "Retry", "Confirm", "Skip",  "CancelPurchase"};
    // A way out must be a button itself and must get the tap at its centre. One that is covered,
    // off the screen or not interactable is passed over.
    const auto isOpen = [](const rt::Node& node) {
        return node.Find<rt::ui::Button>() != nullptr && FindObstacle(node).empty();
    };
    // The names form the outer loop, so an open "Close" anywhere on the screen wins over a "Back"
    // that comes earlier in the tree.
    for (const std::string_view name : kWaysOut) {
        for (const rt::Node* node : FindVisible(name)) {
            if (isOpen(*node)) return node;
        }
    }
    // A question without named answers: the last of them is usually the one that declines.
    const rt::Node* answer = nullptr;
    // There is no early exit: each later match replaces the one before, which leaves the last open
    // button inside a dialog.
    for (const rt::Node* node : ListVisible()) {
        if (isOpen(*node) && node->FindAbove<Tolvane::DialogBase>()) answer = node;
    }
    return answer;
}

/// Taps the ways out, as a lost player would, until the main menu shows without a pop-up.
void LeaveToMenu(Game& game, Arguments& arguments) {
    const double seconds = arguments.NumberOr(180);
    // Only the one-second waits are counted, not the two frames of each tap. With the default of
    // 180 there are up to 180 attempts, and a second without a way out is simply waited through.
    for (double waited = 0; waited < seconds; waited += 1) {
        if (IsQuietMenu()) return;
        if (const rt::Node* way = FindWayOut()) game.Tap(GetScreenCenter(*way));
        game.Wait(1);
    }
    // The last tap may have worked during the final wait, which the loop no longer looks at.
    if (IsQuietMenu()) return;
    std::string seen;
    for (const rt::Node* node : ListVisible()) {
        if (node->Find<rt::ui::Button>())
            seen += "\n  " + node->GetPath() + (FindObstacle(*node).empty() ? "" : " (hidden)");
    }
    throw Failure("no way back to the main menu from " + rt::SceneRoot().name + "; its buttons:" + seen);
}

// Any word but these two throws, so a misspelt "on" is not taken for "off".
bool IsOn(Arguments& arguments) {
    const std::string state = arguments.Word();
    if (state != "on" && state != "off") throw Failure("a switch is on or off");
    return state == "on";
}

void ExpectAudio(Game&, Arguments& arguments) {
    // Read in two statements because the order of the words matters: music first, then sound.
    const bool music = IsOn(arguments);
    const bool sound = IsOn(arguments);
    const auto& audio = ServiceLocator::Resolve<Tolvane::AudioManager>();
    if (audio.IsMusicEnabled() != music || audio.IsSoundEnabled() != sound) {
        const auto name = [](bool on) { return on ? "on" : "off"; };
        throw Failure(rt::Format("the music is {0} and the sound {1}", name(audio.IsMusicEnabled()),
                                 name(audio.IsSoundEnabled())));
    }
}

void OpenDialog(Game& game, Arguments& arguments) {
    Tolvane::InstantiateDialog(arguments.Word())
        .Get<Tolvane::DialogBase>()
        .Show(Tolvane::TolvaneUI::GetCanvas(), false);
    game.Step();
}

void ExpectEmpire(Game&, Arguments& arguments) {
    const std::string empire = arguments.Word();
    const std::string saved = Tolvane::Record::GetSelectedEmpire();
    // The selection is compared before the lock is looked at, so a wrong empire is reported as
    // such even if it is locked too.
    if (saved != empire) throw Failure(rt::Format("the army marches under {0}", saved));
    if (!Tolvane::Record::IsEmpireUnlocked(empire)) throw Failure(empire + " is still locked");
}

void ShowGallery(Game& game, Arguments&) {
    // The command may be used more than once, and the scene is registered only the first time.
    if (!rt::HasScene("Gallery")) rt::RegisterScene("Gallery", BuildGallery);
    rt::LoadScene("Gallery");
    game.Step();
}

void Give(Game&, Arguments& arguments) {
    const int amount = static_cast<int>(arguments.Number());
    const std::string currency = arguments.Word();
    auto& wallet = ServiceLocator::Resolve<Tolvane::StoreManager>();
    if (currency == "coins") {
        wallet.AddCoins(amount);
    } else if (currency == "gems") {
        wallet.AddGems(amount);
    } else {
        throw Failure("there are only coins and gems");
    }
}

void SetAdConduct(Game&, Arguments& arguments) {
    const std::string mood = arguments.Word();
    // How a show ends for each mood. "empty" stands beside "work" here because what it changes is
    // the loading, further down.
    const std::map<std::string, sdk::Reply> shows{{"work", sdk::Reply::Succeed},
                                                  {"empty", sdk::Reply::Succeed},
                                                  {"broken", sdk::Reply::Fail},
                                                  {"silent", sdk::Reply::Stall}};
    const auto show = shows.find(mood);
    if (show == shows.end()) throw Failure("ads work, are empty, are broken or are silent");
    auto& mediation = rt::Global<sdk::LocalAdMediation>();
    // Loading fails only for "empty". For "broken" and "silent" it has to succeed, or the game
    // would never get as far as the show that is meant to fail or stall.
    mediation.conduct.load = mood == "empty" ? sdk::Reply::Fail : sdk::Reply::Succeed;
    mediation.conduct.show = show->second;
    // An ad loaded before the change could still be shown, so the network would not be empty yet.
    if (mood == "empty") mediation.DropLoadedAds();
}

void SetStoreConduct(Game&, Arguments& arguments) {
    const std::string mood = arguments.Word();
    // A reference into the storefront's conduct, so the assignments below take effect on the next
    // payment without another call.
    sdk::Reply& payment = rt::Global<sdk::LocalStorefront>().conduct.payment;
    if (mood == "works") {
        payment = sdk::Reply::Succeed;
    } else if (mood == "declines") {
        payment = sdk::Reply::Fail;
    } else if (mood == "stalls") {
        payment = sdk::Reply::Stall;
    } else {
        throw Failure("the store works, declines or stalls");
    }
}

/// A record loses its last letter, as a bit flipped in its file might leave it; a file of the saves is lost or has
/// its start overwritten.
void Damage(Game& game, Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what == "key" || what.ends_with(".db")) {
        // The files are changed in the callback of Restart, after the old runtime is destroyed and
        // before the next one is built, so the new run starts from the damaged folder. No time
        // passes on the wall clock.
        game.Restart(0, [&what](const std::string& folder) {
            const std::string path = folder + "/" + (what == "key" ? "enciphered.key" : what);
            // Without this check a mistyped or absent file would go unnoticed: removing it or
            // opening it for update would fail quietly, and the script would go on with undamaged
            // saves.
            if (!std::filesystem::exists(path)) throw Failure(path + " is not there");
            if (what == "key") {
                std::filesystem::remove(path);
                return;
            }
            // Opening for both reading and writing keeps the contents. Only the first 100 bytes
            // are overwritten and the rest of the file stays; a shorter file grows to 100 bytes.
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file << std::string(100, '#');
        });
        return;
    }
    // The plain store is asked first, and only the first store that has the record is changed.
    for (rt::Preferences* store : {&rt::Preferences::Plain(), &rt::Preferences::Enciphered()}) {
        if (!store->Has(what)) continue;
        std::string text = store->GetString(what);
        if (text.empty()) throw Failure(what + " holds no text");
        // A record "abc" is stored as "ab". An empty one has nothing to remove, and pop_back on an
        // empty string is undefined, hence the check above.
        text.pop_back();
        store->SetString(what, text);
        // The shortened text is stored before the restart, so that the new run is the one that
        // meets it.
        game.Restart(0);
        return;
    }
    throw Failure("no record is saved under " + what);
}

void Record(Game&, Arguments& arguments) { rt::Global<rt::audio::SoundOutput>().Record(arguments.Text()); }

}  // namespace

// RunLine compares only the first word of a usage line with the command given. The words after it
// serve the help and the error messages, so each handler must read its arguments in the order
// stated there.
Commands GetGameCommands() {
    return {
        {"scene NAME", "go straight to a scene, once the start-up is over", LoadScene},
        {"until-menu", "wait for the main menu, and close the pop-up that it opens with", AwaitQuietMenu},
        {"expect-wallet COINS GEMS", "the wallet holds exactly that", ExpectWallet},
        {"expect-solvent", "no coins, gems or boosters below zero", ExpectSolvent},
        {"leave-to-menu [SECONDS]", "tap the ways out, as a lost player would, until the main menu is quiet",
         LeaveToMenu},
        {"expect-audio on|off on|off", "the music and the sound effects are switched so", ExpectAudio},
        {"open DIALOG", "show a dialog, not paused, on the canvas that outlives scenes", OpenDialog},
        {"expect-empire NAME", "the army marches under that empire, which is unlocked", ExpectEmpire},
        {"gallery", "show every widget of the kit", ShowGallery},
        {"give AMOUNT coins|gems", "add to the wallet", Give},
        {"ads work|empty|broken|silent",
         "let the ad network work, have no ad, fail to show one, or never answer a show", SetAdConduct},
        {"store works|declines|stalls", "let payments succeed, fail, or be taken and not reported", SetStoreConduct},
        {"record FILE", "write the sound from now on into a WAV file", Record},
        {"damage RECORD|key|plain.db|enciphered.db",
         "quit, make a saved record unreadable, lose the key or damage a file of the saves, and start again", Damage},
    };
}

// RunLine takes the first command with a matching name, so on a clash a basic command wins over a
// game command, and that over a battle command.
Commands GetAllCommands() {
    Commands commands = GetBasicCommands();
    for (Command& command : GetGameCommands()) commands.push_back(std::move(command));
    for (Command& command : GetBattleCommands()) commands.push_back(std::move(command));
    return commands;
}

}  // namespace drive
