// Saved records as a damaged or tampered save might hold them, read by a starting game and then by the screens that
// show them. Pieces of the input, cut at each byte 1, go to the records in turn; an empty piece leaves its record
// out. The bytes of the piece after the last record choose the screens to visit, in their order; without such a
// piece every screen is visited once.
//
// An exception that escapes is a finding; a record that is not the JSON it should be starts as new, under a notice that
// the tour closes. A screen that does not open, or a button that is not there, only ends the visit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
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

// The screens that read saved records, as lines for the driver, each from the battle tab of a quiet main menu. A
// line that starts with "?" may fail: it waits for a pop-up that shows only sometimes.

constexpr std::string_view kUpgrades[] = {
    "tap UpgradeTab", "wait 1.2", "poke DialogUpgrade/Upgrade", "wait 1.2", "poke DialogUpgrade/SkipFree", "wait 1.2"};
constexpr std::string_view kEmpire[] = {"tap UpgradeTab",          "wait 0.3", "tap DialogUpgrade/Empire", "wait 0.5",
                                        "poke DialogEmpire/Roman", "wait 0.5", "poke DialogEmpire/Select", "wait 0.5"};
constexpr std::string_view kHourlyGift[] = {"tap HourlyGift", "wait 1", "poke DialogHourlyReward/Gift1/Claim",
                                            "wait 1"};
constexpr std::string_view kStarTrack[] = {"tap SubscriptionGift",
                                           "wait 1",
                                           "poke DialogSubscriptionGift/Free/Gift1",
                                           "wait 1",
                                           "?poke DialogSubscriptionDouble/Claim",
                                           "wait 0.5"};
constexpr std::string_view kShopTab[] = {"tap ShopTab",      "wait 0.5",    "poke DialogShop/FreeCoins", "wait 1",
                                         "leave-to-menu 10", "tap ShopTab", "poke DialogShop/FreeGems",  "wait 1"};
// The free cells of the shops that open over any screen, their ads watched to the end.
constexpr std::string_view kGemShop[] = {"open DialogGems", "wait 0.5", "poke DialogGems/FreeGems", "?until HouseAd 2",
                                         "?wait 5.2"};
constexpr std::string_view kCoinShop[] = {"open DialogCoins", "wait 0.5", "poke DialogCoins/FreeCoins",
                                          "?until HouseAd 2", "?wait 5.2"};
constexpr std::string_view kBoosters[] = {"poke Boosters/Healer", "wait 0.5", "poke BoosterPopup/Buy", "wait 0.5"};
constexpr std::string_view kStarterPack[] = {"tap StarterPack", "wait 1"};
constexpr std::string_view kSettings[] = {"tap Settings", "wait 0.5", "poke DialogSettings/Language", "wait 0.5"};
// A level won and one lost: each pays, and saves.
constexpr std::string_view kIntoLevel[] = {"tap DialogBooster/Play",
                                           "?until HouseAd 2",
                                           "?tap HouseAd/Close",
                                           "?until-gone BlockDialog 3",
                                           "wait 1.1",
                                           "until DialogBeginGame 10",
                                           "wait 0.3",
                                           "tap DialogBeginGame/Outside",
                                           "until-gone DialogBeginGame 3",
                                           "wait 2"};
constexpr std::string_view kWin[] = {"hit-statue Enemy 100", "until DialogVictoryAnim 10", "?until HouseAd 10",
                                     "?tap HouseAd/Close",   "until DialogVictory 10",     "tap DialogVictory/Next"};
constexpr std::string_view kLose[] = {"hit-statue Ally 100", "until DialogDefeatedAnim 10", "?until HouseAd 10",
                                      "?tap HouseAd/Close", "until DialogDefeated 10"};

// An hour away, and the records as this run wrote them read again.
constexpr std::string_view kRestart[] = {"restart 3600", "until-menu"};

using Lines = std::span<const std::string_view>;

struct Visit {
    Lines lines;
    Lines then;
};

constexpr Visit kVisits[] = {{kUpgrades},        {kEmpire},           {kHourlyGift}, {kStarTrack},   {kShopTab},
                             {kGemShop},         {kCoinShop},         {kBoosters},   {kStarterPack}, {kSettings},
                             {kIntoLevel, kWin}, {kIntoLevel, kLose}, {kRestart}};

/// What a visit may leave open above the main menu, where the way back to it does not look.
constexpr std::string_view kTidyUp[] = {"HouseAd/Close",         "DialogNotEnough/Ok", "DialogWatchMoreCoins/Close",
                                        "DialogWatchMore/Close", "DialogGems/Close",   "DialogCoins/Close"};

/// About half of the visits: enough for their order to matter, and few enough to keep the fuzzer fast.
constexpr std::size_t kLongestTour = 6;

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
bool Make(const Visit& visit, drive::Game& game, const drive::Commands& commands) {
    const auto follow = [&](Lines lines) {
        for (std::string_view line : lines) {
            const bool mayFail = line.starts_with('?');
            if (mayFail) line.remove_prefix(1);
            if (!Run(line, game, commands) && !mayFail) return false;
        }
        return true;
    };
    if (follow(visit.lines)) follow(visit.then);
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
    // Only into the first run: a restart reads what the game itself wrote.
    bool hasWritten = false;
    const auto writeRecords = [&] {
        for (std::size_t index = 0; !hasWritten && !rest.empty() && index < std::size(kRecords); ++index) {
            const Record& record = kRecords[index];
            const std::string_view text = takePiece();
            if (text.empty()) continue;
            (record.enciphered ? rt::Preferences::Enciphered() : rt::Preferences::Plain()).SetString(record.key, text);
        }
        hasWritten = true;
        Tolvane::StartGame();
    };

    const drive::Commands commands = drive::GetAllCommands();
    std::optional<drive::Game> game;
    try {
        game.emplace(options, writeRecords);
        game->WaitUntil([] { return Tolvane::ServiceLocator::HasService("PrefabManager"); }, 30);
    } catch (const drive::EscapedException& escaped) {
        Report(escaped);
    }
    // A new player is led into the first lesson instead.
    if (!Run("until-menu", *game, commands)) return;
    // The notice of a record that could not be read.
    if (Run("poke DialogNotEnough/Ok", *game, commands)) Run("wait 0.5", *game, commands);

    std::string tour(takePiece().substr(0, kLongestTour));
    if (tour.empty()) {
        for (std::size_t index = 0; index < std::size(kVisits); ++index) tour += static_cast<char>(index);
    }
    for (const char choice : tour) {
        if (!Make(kVisits[static_cast<unsigned char>(choice) % std::size(kVisits)], *game, commands)) return;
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
