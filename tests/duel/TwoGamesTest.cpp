// The real server and two real games, each in its own process. The games take turns of a twentieth of a second in step,
// so a duel plays as fast as the machine allows and neither side runs ahead when it is loaded.
//
// With TOLVANE_DUEL_PICTURES set to a folder, both sides' screens are saved there at each stage.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <set>
#include <thread>

#include "duel/DrivenGame.hpp"
#include "duel/LaggyProxy.hpp"
#include "runtime/core/Clock.hpp"

namespace {

class TwoGamesTest : public testing::Test {
protected:
    static constexpr double kTurnSeconds = 0.05;

    void TearDown() override {
        // Under the sanitizers, this is also where a leak shows.
        for (DrivenGame* game : GetLivingGames()) EXPECT_TRUE(game->process.End()) << game->name;
        if (server.IsRunning()) EXPECT_TRUE(server.End(SIGTERM));
    }

    std::vector<DrivenGame*> GetLivingGames() {
        std::vector<DrivenGame*> games;
        for (std::optional<DrivenGame>* game : {&ada, &bo}) {
            if (*game && (*game)->process.IsRunning()) games.push_back(&**game);
        }
        return games;
    }

    void Both(const std::string& script) {
        for (const DrivenGame* game : GetLivingGames()) game->Begin(script);
        for (DrivenGame* game : GetLivingGames()) game->Finish();
    }

    void Play(double seconds) {
        for (long turns = std::lround(seconds / kTurnSeconds); turns > 0; --turns) {
            Both(fmt::format("wait {}", kTurnSeconds));
            if (proxy) proxy->Advance(kTurnSeconds);
        }
    }

    /// Plays until `condition` holds, for at most `seconds` by the games' clock. A message can take long on a loaded
    /// machine, so before giving up the games go on slowly, a turn for each quarter of a second by the true clock, for
    /// a minute more: that gives every message time to arrive, while the games get only a few seconds further.
    void PlayUntil(const std::string& what, const std::function<bool()>& condition, double seconds = 30) {
        constexpr double kSecondsBetweenLooks = 0.25;
        constexpr double kPatience = 60;
        for (double played = 0; played < seconds; played += kSecondsBetweenLooks) {
            if (condition()) return;
            Play(kSecondsBetweenLooks);
        }
        const double deadline = rt::Clock::SteadySeconds() + kPatience;
        while (!condition()) {
            const double lookBegan = rt::Clock::SteadySeconds();
            if (lookBegan > deadline) Fail(what);
            Play(kTurnSeconds);
            const double rest = lookBegan + kSecondsBetweenLooks - rt::Clock::SteadySeconds();
            if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }

    [[noreturn]] void Fail(const std::string& what) {
        Photograph("never");
        // What each side saw, for the log of a failed run.
        for (DrivenGame* game : GetLivingGames()) {
            for (const std::string& line : game->Do("armies")) fmt::print(stderr, "{}: {}\n", game->name, line);
        }
        throw std::runtime_error("Never came: " + what);
    }

    void PlayUntilSeen(DrivenGame& game, const std::string& node) {
        PlayUntil(node + " for " + game.name, [&] { return game.Sees(node); });
    }

    void Photograph(const std::string& stage) {
        const char* folder = std::getenv("TOLVANE_DUEL_PICTURES");
        if (!folder) return;
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        Play(0.5);
        for (DrivenGame* game : GetLivingGames()) {
            game->Do(fmt::format("screenshot {}/{}-{}-{}.png", folder, test, stage, game->name));
        }
    }

    /// From two fresh saves into a running duel, with Ada as the first player.
    void StartDuel() {
        const int port = proxy ? proxy->GetPort() : serverPort;
        ada.emplace("Ada", port);
        bo.emplace("Bo", port);
        Both("until LevelSceneTutorial\nrestart\nuntil-menu\nwatch-labels");

        for (DrivenGame* game : GetLivingGames()) {
            game->Do("tap Online");
            PlayUntilSeen(*game, "NamePanel");
            game->Do("tap NamePanel/Name\ntype " + game->name);
            if (game == &*bo) Photograph("0-lobby");
            game->Do("tap NamePanel/Confirm");
            PlayUntil("the lobby", [game] { return game->Sees("Finding") || game->Sees("Found"); });
        }
        PlayUntilBattle();
    }

    void PlayUntilBattle() {
        PlayUntil("both armies",
                  [this] { return ada->Count("LevelPvp/Miner") == 4 && bo->Count("LevelPvp/Miner") == 4; });
        PlayUntil("the start", [this] { return ada->Sees("DialogBeginGamePvP") || bo->Sees("DialogBeginGamePvP"); });
        Photograph("1-begin");
        Play(1);
        PlayUntil("the start", [this] { return !ada->Sees("DialogBeginGamePvP") && !bo->Sees("DialogBeginGamePvP"); });
    }

    /// Closes the interstitial that comes ahead of `node`, which would otherwise end by itself.
    void PlayThroughAdTo(DrivenGame& game, const std::string& node) {
        PlayUntilSeen(game, "HouseAd");
        game.Do("tap HouseAd/Close");
        PlayUntilSeen(game, node);
    }

    /// The first thing in which the two games' fields differ by more than `slack` units of length; empty if none.
    std::string FindDifference(float slack) {
        const auto adas = ada->GetArmies();
        const auto bos = bo->GetArmies();
        if (adas.size() != bos.size()) return "the number of units";
        for (const auto& [id, unit] : adas) {
            if (!bos.contains(id)) return "whether there is a " + unit.type;
            const DrivenGame::Unit& twin = bos.at(id);
            if (twin.type != unit.type || twin.side == unit.side) return "the kind of a " + unit.type;
            if (twin.health != unit.health) return "the health of a " + unit.type;
            if (twin.facing != unit.facing) return "the facing of a " + unit.type;
            if (std::hypot(twin.x - unit.x, twin.y - unit.y) > slack) return "the place of a " + unit.type;
        }
        return {};
    }

    /// Messages are always under way, so the fields agree only now and then. An error that lasts prevents that.
    void AwaitAgreement(float slack) {
        std::string difference;
        try {
            PlayUntil("agreement", [&] { return (difference = FindDifference(slack)).empty(); }, 15);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}; the games differ in {}", error.what(), difference));
        }
    }

    static std::multiset<std::string> ListTypes(DrivenGame& game, std::string_view side) {
        std::multiset<std::string> types;
        for (const auto& [id, unit] : game.GetArmies()) {
            if (unit.side == side) types.insert(unit.type);
        }
        return types;
    }

    /// Both raise an army, the two meet, and the weaker retreats and loses its statue. Every kind of unit takes part.
    void FightWholeDuel(DrivenGame& winner, DrivenGame& loser, float slack) {
        Both("expect-statue-in-view Ally\ntap Sword/Train\ntap Miner/Train");
        // Strong enough to beat the boss however the messages' timing falls.
        winner.Do("spawn Ally Giant 3\nspawn Ally Spear 3\nspawn Ally Archer 4\nspawn Ally Wizard 2");
        loser.Do("spawn Ally Spear 2\nspawn Ally Archer 2\nspawn Ally Wizard 1\nspawn Ally Boss 1");
        PlayUntil("a minion", [&] { return ListTypes(loser, "Enemy").contains("Minion"); });
        PlayUntil("a trained miner", [&] { return ListTypes(winner, "Enemy").count("Miner") == 3; });
        Play(6);
        AwaitAgreement(slack);
        for (const char* size : {"1024x768", "2560x1080", "1280x720"}) {
            Both(fmt::format("resize {}\nwait 0.1\nexpect-field-clear", size));
        }
        Photograph("2-home");

        Both("tap Attack\nlook-at 36");
        PlayUntil("a death", [&] { return !ListTypes(loser, "Ally").contains("Sword"); }, 60);
        Photograph("3-clash");
        // The fall of a boss wins a campaign's level, and must not win a duel.
        PlayUntil("the boss's fall", [&] { return !ListTypes(winner, "Enemy").contains("Boss"); }, 90);

        loser.Do("tap Retreat");
        winner.Do("spawn Ally Spear 4");
        PlayUntil("the bowmen", [&] { return ListTypes(winner, "Enemy").contains("ArcherTower"); }, 60);
        AwaitAgreement(slack);
        Both(&loser == &*ada ? "look-at 16" : "look-at 56");
        PlayUntil(
            "a blow to the statue",
            [&] { return loser.Sees("AllyStatue/HealthBar") || loser.Sees("EnemyStatue/HealthBar"); }, 60);
        Photograph("4-siege");

        PlayUntil("the statue's fall", [&] { return !ListTypes(loser, "Ally").contains("Statue"); }, 120);
        PlayUntilSeen(loser, "DialogDefeatedAnim");
        Photograph("5-fall");
        // The loser sits through the ad, and meanwhile the winner leaves the room.
        PlayThroughAdTo(winner, "DialogVictoryPvp");
        PlayUntilSeen(loser, "DialogDefeatedPvp");
        Play(2);
        Photograph("6-result");

        EXPECT_EQ(winner.Count("DialogVictoryPvp"), 1);
        EXPECT_EQ(loser.Count("DialogVictoryPvp"), 0);
        Both("tap Home\nuntil-menu\nuntil DialogShop\nexpect-time-scale 1");
        winner.Do("expect-wallet 6000 0");
        loser.Do("expect-wallet 5000 0");
    }

    static int ReadPort(ChildProcess& server) {
        const std::string line = server.ReadLine().value();
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    TemporaryFolder folder;
    ChildProcess server{{"tolvane-server", "--port", "0", "--settings", folder.Write("settings.json", "{}")}};
    int serverPort = ReadPort(server);
    std::optional<LaggyProxy> proxy;
    std::optional<DrivenGame> ada;
    std::optional<DrivenGame> bo;
};

TEST_F(TwoGamesTest, WholeDuel) {
    StartDuel();
    FightWholeDuel(*bo, *ada, 0.6f);
}

TEST_F(TwoGamesTest, WholeDuelOverABadLine) {
    proxy.emplace(serverPort);
    StartDuel();
    FightWholeDuel(*ada, *bo, 2.5f);
}

// Each side fells the other's statue before it hears of its own fall: both may claim the win, but each sees one result,
// is paid for that one, and gets home.
TEST_F(TwoGamesTest, StatuesThatFallWithinOneRoundTripEndTheDuelOnBothSides) {
    proxy.emplace(serverPort);
    StartDuel();
    Play(2);
    Both("hit-statue Enemy 100");
    for (DrivenGame* game : GetLivingGames()) {
        PlayUntil(
            "a result for " + game->name,
            [game] {
                if (game->Sees("HouseAd/Close")) game->Do("tap HouseAd/Close");
                return game->Sees("DialogVictoryPvp") || game->Sees("DialogDefeatedPvp");
            },
            60);
    }
    Play(2);
    Photograph("2-result");
    for (DrivenGame* game : GetLivingGames()) {
        const bool won = game->Sees("DialogVictoryPvp");
        EXPECT_NE(won, game->Sees("DialogDefeatedPvp")) << game->name;
        game->Do(fmt::format("tap Home\nuntil-menu\nexpect-wallet {} 0", won ? 6000 : 5000));
    }
}

TEST_F(TwoGamesTest, QuitAndRematch) {
    StartDuel();
    ada->Do("tap Pause\nuntil DialogPause\nuntil-gone DialogPause/Restart 1");
    Photograph("2-pause");
    ada->Do("tap DialogPause/Quit");
    PlayThroughAdTo(*ada, "MainMenu");
    PlayUntilSeen(*bo, "DialogVictoryPvp");

    // The winner may just have seen the match's closing advertisement, and another is refused for a second after one.
    bo->Do("wait 1.5\ntap Double\nuntil HouseAd\nwait 5.2\ntap HouseAd/Close");
    Both("until-menu");
    ada->Do("expect-wallet 5000 0");
    bo->Do("expect-wallet 7000 0");

    Both("tap BattleTab\ntap Online");
    PlayUntilBattle();
    AwaitAgreement(0.6f);
}

TEST_F(TwoGamesTest, KilledOpponent) {
    StartDuel();
    bo->process.End(SIGKILL);
    PlayThroughAdTo(*ada, "DialogVictoryPvp");
    ada->Do("tap Home\nuntil-menu\nexpect-wallet 6000 0");
}

TEST_F(TwoGamesTest, KilledServer) {
    StartDuel();
    server.End(SIGKILL);
    for (DrivenGame* game : GetLivingGames()) {
        PlayUntilSeen(*game, "DialogLostConnectionPVP");
        Play(1);
        EXPECT_EQ(game->Count("DialogLostConnectionPVP"), 1);
    }
    Photograph("2-lost");
    Both("expect-time-scale 0\ntap Home\nuntil-menu\nuntil DialogShop\nexpect-time-scale 1\nexpect-wallet 5000 0");

    ada->Do("tap BattleTab\ntap Online");
    PlayUntilSeen(*ada, "Notice");
    ada->Do("expect Notice/Text Fail to connect to server, tap to retry");
    Photograph("3-notice");
}

}  // namespace
