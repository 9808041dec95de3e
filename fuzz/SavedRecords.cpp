// Saved records as a damaged or tampered save might hold them, read by a starting game and then by the screens that
// show them. Pieces of the input, cut at each byte 1, go to the records in turn; an empty piece leaves its record
// out. The bytes of the piece after the last record choose the screens to visit, in their order; without such a
// piece every screen is visited once.
//
// An exception that escapes is a finding, except the one that stops the start-up on a record that is not the JSON it
// should be, which names the record. A screen that does not open, or a button that is not there, only ends the visit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.hpp"
#include "drive/Game.hpp"
#include "drive/Script.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/storage/Preferences.hpp"
#include "support/TemporaryFolder.hpp"

namespace {

struct Record {
    bool enciphered;
    std::string_view key;
};

constexpr Record kRecords[] = {
    {true, "store_manager"},
    {true, "level_manager"},
    {true, "upgrade_manager"},
    {true, "roman_upgrade_manager"},
    {true, "booster_manager"},
    {true, "hourly_manager"},
    {false, "bonus_manager"},
    {false, "booster_pack_manager"},
    {false, "vip_manager"},
    {false, "free_manager"},
    {false, "upgrade_info"},
    {false, "langue"},
    {false, "difficult_save"},
    {false, "SelectedEmpire"},
    {false, "local_store_accounts"},
    {false, "UserMetadata"},
    {false, "ApplicationOpenMetadata"},
};

/// The screens that read saved records, in the driver's commands, each from the battle tab of a quiet main menu. A
/// line that starts with "?" may fail: it waits for a pop-up that shows only sometimes.
constexpr std::string_view kVisits[] = {
    // The upgrade screen and its timed queue, and the empire screen that it opens.
    "tap UpgradeTab\nwait 1.2\npoke DialogUpgrade/Upgrade\nwait 1.2\npoke DialogUpgrade/SkipFree\nwait 1.2",
    "tap UpgradeTab\nwait 0.3\ntap DialogUpgrade/Empire\nwait 0.5\npoke DialogEmpire/Roman\nwait 0.5\n"
    "poke DialogEmpire/Select\nwait 0.5",
    // The hourly gift and the star track.
    "tap HourlyGift\nwait 1\npoke DialogHourlyReward/Gift1/Claim\nwait 1",
    "tap SubscriptionGift\nwait 1\npoke DialogSubscriptionGift/Free/Gift1\nwait 1\n"
    "?poke DialogSubscriptionDouble/Claim\nwait 0.5",
    // The shops and their free cells, whose ads are watched to the end.
    "tap ShopTab\nwait 0.5\npoke DialogShop/FreeCoins\nwait 1\nleave-to-menu 10\n"
    "tap ShopTab\npoke DialogShop/FreeGems\nwait 1",
    "open DialogGems\nwait 0.5\npoke DialogGems/FreeGems\n?until HouseAd 2\n?wait 5.2",
    "open DialogCoins\nwait 0.5\npoke DialogCoins/FreeCoins\n?until HouseAd 2\n?wait 5.2",
    // The booster panel, the starter pack and the settings.
    "poke Boosters/Healer\nwait 0.5\npoke BoosterPopup/Buy\nwait 0.5",
    "tap StarterPack\nwait 1",
    "tap Settings\nwait 0.5\npoke DialogSettings/Language\nwait 0.5",
    // A level won and one lost: each pays, and saves.
    "tap DialogBooster/Play\n?until HouseAd 2\n?tap HouseAd/Close\n?until-gone BlockDialog 3\nwait 1.1\n"
    "until DialogBeginGame 10\nwait 0.3\ntap DialogBeginGame/Outside\nuntil-gone DialogBeginGame 3\nwait 2\n"
    "hit-statue Enemy 100\nuntil DialogVictoryAnim 10\n?until HouseAd 10\n?tap HouseAd/Close\n"
    "until DialogVictory 10\ntap DialogVictory/Next",
    "tap DialogBooster/Play\n?until HouseAd 2\n?tap HouseAd/Close\n?until-gone BlockDialog 3\nwait 1.1\n"
    "until DialogBeginGame 10\nwait 0.3\ntap DialogBeginGame/Outside\nuntil-gone DialogBeginGame 3\nwait 2\n"
    "hit-statue Ally 100\nuntil DialogDefeatedAnim 10\n?until HouseAd 10\n?tap HouseAd/Close\n"
    "until DialogDefeated 10",
};

/// What a visit may leave open above the main menu, where the way back to it does not look.
constexpr std::string_view kTidyUp[] = {"HouseAd/Close",         "DialogNotEnough/Ok", "DialogWatchMoreCoins/Close",
                                        "DialogWatchMore/Close", "DialogGems/Close",   "DialogCoins/Close"};

/// Half of the screens: enough for the order to matter, and short enough to keep the fuzzer fast.
constexpr std::size_t kLongestTour = 6;

constexpr std::string_view kStopsTheStartUp = "saved record \"";

[[noreturn]] void Report(const drive::EscapedException& escaped) {
    std::fprintf(stderr, "Escaped exception: %s\n", escaped.what());
    std::abort();
}

/// With FUZZ_TRACE set, prints each line run and why it failed, to show how far a case gets.
void Trace(std::string_view line, std::string_view failure) {
    static const bool isTracing = std::getenv("FUZZ_TRACE") != nullptr;
    if (!isTracing) return;
    std::fprintf(stderr, "%.*s%s%.*s\n", static_cast<int>(line.size()), line.data(), failure.empty() ? "" : ": ",
                 static_cast<int>(failure.size()), failure.data());
}

/// Answers whether the script took it.
bool Run(std::string_view line, drive::Game& game, const drive::Commands& commands) {
    try {
        drive::RunLine(line, "", game, commands);
        Trace(line, "");
        return true;
    } catch (const drive::EscapedException& escaped) {
        Report(escaped);
    } catch (const drive::Failure& failure) {
        Trace(line, failure.what());
        return false;
    }
}

/// Answers whether the visit ended at a quiet main menu.
bool Visit(std::string_view visit, drive::Game& game, const drive::Commands& commands) {
    while (!visit.empty()) {
        std::string_view line = visit.substr(0, visit.find('\n'));
        visit.remove_prefix(std::min(visit.size(), line.size() + 1));
        const bool mayFail = line.starts_with('?');
        if (mayFail) line.remove_prefix(1);
        if (!Run(line, game, commands) && !mayFail) break;
    }
    // One closed may bring up the next, such as the offer of more after an ad.
    for (bool hasTapped = true; hasTapped;) {
        hasTapped = false;
        for (const std::string_view button : kTidyUp) {
            if (Run("poke " + std::string(button), game, commands)) hasTapped = Run("wait 1.2", game, commands);
        }
    }
    return Run("leave-to-menu 15", game, commands) && Run("tap BattleTab", game, commands);
}

void Play(std::string_view input) {
    const TemporaryFolder scratch;
    const rt::RunOptions options{.dataFolder = scratch.path + "/data",
                                 .settingsFile = scratch.Write("settings.json", "{}"),
                                 .seed = 1,
                                 .simulatedClock = 1'772'452'800'000};
    std::string_view rest = input;
    const auto takePiece = [&rest] {
        const std::string_view piece = rest.substr(0, rest.find('\1'));
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
        return piece;
    };
    const auto writeRecords = [&] {
        for (std::size_t index = 0; !rest.empty() && index < std::size(kRecords); ++index) {
            const Record& record = kRecords[index];
            const std::string_view text = takePiece();
            if (text.empty()) continue;
            (record.enciphered ? rt::Preferences::Enciphered() : rt::Preferences::Plain()).SetString(record.key, text);
        }
        Tolvane::StartGame();
    };

    const drive::Commands commands = drive::GetAllCommands();
    std::optional<drive::Game> game;
    try {
        game.emplace(options, writeRecords);
        game->WaitUntil([] { return Tolvane::ServiceLocator::HasService("PrefabManager"); }, 30);
    } catch (const drive::EscapedException& escaped) {
        if (std::string_view(escaped.what()).find(kStopsTheStartUp) != std::string_view::npos) return;
        Report(escaped);
    }
    // A new player is led into the first lesson instead.
    if (!Run("until-menu", *game, commands)) return;

    std::string tour(takePiece().substr(0, kLongestTour));
    if (tour.empty()) {
        for (std::size_t index = 0; index < std::size(kVisits); ++index) tour += static_cast<char>(index);
    }
    for (const char choice : tour) {
        if (!Visit(kVisits[static_cast<unsigned char>(choice) % std::size(kVisits)], *game, commands)) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::SetLevel(rt::log::Level::Error);
    Play({reinterpret_cast<const char*>(data), size});
    // What escaped while the game was closing.
    for (const std::string& fault : rt::TakeFaults()) Report(drive::EscapedException(fault));
    return 0;
}
