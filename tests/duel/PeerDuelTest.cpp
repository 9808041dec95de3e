// The game in this process, against the real server and a player who is only a client: it can send what no honest game
// would, and the game has to stay whole.

#include <gmock/gmock.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "duel/connection/GameServerConnection.hpp"
#include "duel/gate/PvpController.hpp"
#include "duel/gate/PvpManager.hpp"
#include "duel/match/LevelScenePvP.hpp"
#include "duel/match/LevelViewPvp.hpp"
#include "duel/sync/EntityPvp.hpp"
#include "duel/sync/EntityPvpManager.hpp"
#include "duel/sync/MovePvp.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/entities/Entity.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/utils/Utils.hpp"
#include "menus/MenuTest.hpp"
#include "net/Client.hpp"
#include "net/DuelProtocol.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/os/System.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/EnumNames.hpp"
#include "sdk/updates/LocalAppUpdates.hpp"
#include "support/LocalServer.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

using namespace std::chrono_literals;
namespace event = net::event;

constexpr const char* kLoginCode = "duel-test-code";

/// A port on another loopback address that takes connections and never says a word.
class SilentServer {
public:
    explicit SilentServer(int port)
        : acceptor_(io_, {asio::ip::make_address("127.0.0.2"), static_cast<unsigned short>(port)}) {}

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
};

class DuelScreensTest : public MenuTest {
protected:
    /// The game's settings point at `address` (a list of them, separated by commas) and at the local server's port.
    void PointAt(const std::string& addresses) {
        const int port = server.GetPort();
        options.settingsFile = folder.Write(
            "settings.json",
            fmt::format(
                R"({{"duel": {{"login_code": "{}", "server_ips": "{}", "server_port": {}, "common_port": {}}}}})",
                kLoginCode, addresses, port, port));
    }

    /// Runs the game until `condition` holds, for at most `seconds` by the game's clock, in frames that leave the
    /// network time to answer. An answer can take long on a loaded machine, so before giving up the game goes on
    /// slowly, at a fifth of the true clock's pace, for a minute more: every message has time to arrive, while the
    /// game gets only a few seconds further.
    template <typename Condition>
    void RunUntilTrue(const std::string& what, Condition condition, float seconds = 30) {
        for (float played = 0; played < seconds; played += rt::Runtime::kFrameSeconds) {
            if (condition()) return;
            RunFrames();
            std::this_thread::sleep_for(100us);
        }
        constexpr double kPatience = 60;
        constexpr double kSlowing = 5;
        const double deadline = rt::Clock::SteadySeconds() + kPatience;
        while (!condition()) {
            const double frameBegan = rt::Clock::SteadySeconds();
            if (frameBegan > deadline) throw std::runtime_error("Never came: " + what);
            RunFrames();
            const double rest = frameBegan + (kSlowing * rt::Runtime::kFrameSeconds) - rt::Clock::SteadySeconds();
            if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }

    static bool IsVisible(std::string_view name) { return FindVisible(name) != nullptr; }

    /// A new start of the game into the main menu, with those members of "pvp_config_v2" changed from the first.
    void OpenMenuWith(const std::vector<std::pair<std::string, rt::Json>>& members) {
        if (!ServiceLocator::HasService("PrefabManager")) StartServices();
        RestartRuntime();
        StartServices();
        auto& config = Resolve<ConfigManager>();
        rt::Json document(config.GetDocument(ConfigKey::PvpConfig));
        for (const auto& [member, value] : members) document.Set(member, value);
        config.SetDefaultString(ConfigKey::PvpConfig, document.Dump());
        RunUntilScene(SceneNames::kMainMenu);
    }

    /// Into the menu as a player called Ada, and on into the lobby.
    void OpenLobby(const std::string& addresses) {
        PointAt(addresses);
        OpenQuietMenu();
        rt::Preferences::Plain().SetString("userName", "Ada");
        Click("Online");
        RunUntilScene(SceneNames::kLobby);
    }

    LocalServer server{kLoginCode};
};

TEST_F(DuelScreensTest, ASilentServerIsGivenUpAndEveryProbingPassEnds) {
    const SilentServer silent(server.GetPort());
    OpenLobby("127.0.0.2,127.0.0.2");
    RunSeconds(9);
    EXPECT_FALSE(IsVisible("Notice"));
    RunUntilTrue("the notice", [] { return IsVisible("Notice"); });
    EXPECT_EQ(TextOf("Text", Visible("Notice")), "Fail to connect to server, tap to retry");

    // Tapping it probes again, and that pass ends too.
    Click("Close", Visible("Notice"));
    RunFrames(2);
    EXPECT_FALSE(IsVisible("Notice"));
    RunSeconds(11);
    EXPECT_TRUE(IsVisible("Notice"));
}

TEST_F(DuelScreensTest, TheServerThatAnswersIsChosenOverASilentOne) {
    const SilentServer silent(server.GetPort());
    OpenLobby("127.0.0.2,127.0.0.1");
    RunUntilTrue("the queue", [] { return IsVisible("Finding"); });
    EXPECT_EQ(GameServerConnection::Configure()->host, "127.0.0.1");
    EXPECT_TRUE(GameServerConnection::Connection()->GetMySelf());
}

TEST_F(DuelScreensTest, TheConfiguredServersApplyFromTheFirstVisitAndTheSettingsOverThem) {
    // The settings name no addresses, so the configuration's hold.
    options.settingsFile = folder.Write("settings.json", R"({"duel": {}})");
    OpenMenuWith({{"server_ips", "127.0.0.2,127.0.0.1"}});
    EXPECT_EQ(PvpManager::GetServer_IPS(), "127.0.0.2,127.0.0.1");

    rt::Settings::Current().Override("duel.server_ips", "127.0.0.3");
    EXPECT_EQ(PvpManager::GetServer_IPS(), "127.0.0.3");
}

TEST_F(DuelScreensTest, TheOnlineButtonIsLockedBelowItsLevelWhileTheLockIsOn) {
    const struct {
        bool enable;
        int level;
        bool isLocked;
    } cases[] = {{true, 99, true}, {true, 1, false}, {false, 99, false}};
    for (const auto& [enable, level, isLocked] : cases) {
        OpenMenuWith({{"enable", enable}, {"level_unlock", level}});
        EXPECT_EQ(Menu().onlineButton->interactable, !isLocked) << enable << " " << level;
        EXPECT_EQ(Menu().unlockPanel->IsActiveSelf(), isLocked) << enable << " " << level;
        if (isLocked) EXPECT_EQ(Menu().unlockText->GetText(), "Lv.99");
    }
}

TEST_F(DuelScreensTest, EachResultCountsTheDuelsPlayedAcrossRuns) {
    OpenQuietMenu();
    PvpManager::TrackPvpResult(true);
    OpenQuietMenu();
    PvpManager::TrackPvpResult(false);
    RunSeconds(1);
    EXPECT_EQ(rt::Preferences::Plain().GetInt(PvpManager::match_count_save_key), 2);
    EXPECT_THAT(SentLines(), testing::Contains(testing::HasSubstr(R"(pvp_result {"result":"pvp_win","match":1,)")));
    EXPECT_THAT(SentLines(), testing::Contains(testing::HasSubstr(R"(pvp_result {"result":"pvp_lose","match":2,)")));
}

// An online button in a scene other than the menu holds the player back while an update waits, as the menu's does.
TEST_F(DuelScreensTest, AStandAloneOnlineButtonLetsThePlayerThroughOnlyWithoutAWaitingUpdate) {
    PointAt("127.0.0.1");
    OpenQuietMenu();
    rt::Node& gate = rt::SceneRoot().AddChild("Gate");
    auto& controller = gate.Add<PvpController>();
    for (const auto& panel : {&controller.updatePanel, &controller.notifyPanel}) {
        *panel = gate.AddChild("Panel");
        (*panel)->SetActive(panel == &controller.notifyPanel);
    }
    auto& updates = rt::Global<sdk::LocalAppUpdates>();
    updates.Announce(rt::os::VersionCode() + 1);
    RunFrames(2);

    rt::GetClock().timeScale = 0;
    controller.OnOnlineButtonClicked();
    RunFrames(2);
    EXPECT_EQ(rt::GetClock().timeScale, 1);
    EXPECT_TRUE(controller.updatePanel->IsActiveSelf());
    EXPECT_EQ(rt::SceneRoot().name, SceneNames::kMainMenu);

    controller.StartUpdate();
    RunSeconds(2);
    EXPECT_FALSE(controller.updatePanel->IsActiveSelf());
    EXPECT_FALSE(controller.notifyPanel->IsActiveSelf());
    EXPECT_EQ(updates.GetState(), sdk::LocalAppUpdates::State::kInstalled);

    const auto& upToDate = rt::SceneRoot().AddChild("Gate").Add<PvpController>();
    upToDate.OnOnlineButtonClicked();
    RunUntilScene(SceneNames::kLobby);
}

/// An opponent that is a bare client, matched with the game and through the start of the duel.
class PeerDuelTest : public DuelScreensTest {
protected:
    struct Peer : net::Client {
        /// Everything that has arrived, the server's answers to the game's own units among them.
        std::vector<event::ExtensionResponse> responses;

        template <typename Test>
        void Await(Test& test, const std::string& what, const std::function<bool()>& condition,
                   const std::function<void(const net::Event&)>& onEvent = {}) {
            test.RunUntilTrue(what, [&] {
                while (std::optional<net::Event> next = NextEvent()) {
                    if (auto* response = std::get_if<event::ExtensionResponse>(&*next)) responses.push_back(*response);
                    joined += std::holds_alternative<event::RoomJoin>(*next);
                    if (onEvent) onEvent(*next);
                }
                return condition();
            });
        }

        bool HasReceived(std::string_view command) const {
            return std::ranges::any_of(responses, [command](const auto& response) { return response.cmd == command; });
        }

        int joined = 0;
    };

    void SetUp() override {
        MatchInLobby();
        RunUntilScene(SceneNames::kDuel);
        RunUntilTrue("the begin dialog", [] { return IsVisible("DialogBeginGamePvP"); });
        peer.SendToRoom(DuelCommand::READY_GAME_SCENE);
        peer.Await(*this, "the start", [] { return !IsVisible("DialogBeginGamePvP"); });
    }

    /// Up to the server's "2".
    void MatchInLobby() {
        OpenLobby("127.0.0.1");
        peer.Connect("127.0.0.1", server.GetPort());
        peer.Await(*this, "the peer's connection", [this] { return peer.IsConnected(); });
        peer.Login("Bo", "", ZONE_NAME, {{DuelField::LOGIN_CODE, kLoginCode}});
        peer.Await(*this, "the peer in the lobby", [this] { return peer.joined == 1; });
        RunUntilTrue("the game in the queue", [] { return IsVisible("Finding"); });
        peer.SendToZone(DuelCommand::QUICK_PLAY,
                        {{DuelField::CP, 1}, {DuelField::VERSION_CODE, Utils::GetVersionCode()}});

        peer.Await(*this, "the match", [this] { return peer.joined == 2; });
        peer.SendToRoom(DuelCommand::READY_LOBBY);
        peer.Await(*this, "the announcement", [this] { return peer.HasReceived(DuelCommand::ENTER_GAME_SCENE); });
    }

    static EntityPvpManager& Hub() { return *EntityPvpManager::Instance(); }

    /// The game's own statue, by the id that both sides know it by.
    static std::string GetOwnStatueId() {
        return "Statue" + std::to_string(GameServerConnection::Connection()->GetMySelf()->id);
    }

    static constexpr int kForgedIds = 300;
    static constexpr int kOversizedArmy = 300;

    /// What a server that relays unread would hand the game.
    static void Deliver(std::string_view command, net::Object params) {
        GameServerConnection::Connection()->On<event::ExtensionResponse>()({std::string(command), std::move(params)});
    }

    /// The player's own living units of that kind.
    static std::vector<Engine::Entity*> ListOwn(EntityType type) {
        std::vector<Engine::Entity*> units;
        for (Engine::Entity* entity : LevelViewPvp::Instance()->entityManager->GetEntities()) {
            const auto* faction = entity->Find<Engine::FactionComponent>();
            if (entity->IsAlive && entity->Type == type && faction && faction->IsAlly()) units.push_back(entity);
        }
        return units;
    }
    static int CountOwn(EntityType type) { return static_cast<int>(ListOwn(type).size()); }
    static Engine::Soldier* FindOwn(EntityType type) {
        const auto units = ListOwn(type);
        return units.empty() ? nullptr : dynamic_cast<Engine::Soldier*>(units.front());
    }

    void SendUnit(net::Object data) {
        peer.SendToRoom(DuelCommand::CREATE_ENTITY_FROM_CLIENT,
                        std::move(data.Put(DuelField::COMMAND, std::string(DuelCommand::CREATE_ENTITY_FROM_CLIENT))));
    }

    static net::Object Entry(std::string_view command, net::Object data = {}) {
        return {{DuelField::BUNDLE_COMMAND, std::string(command)}, {DuelField::BUNDLE_DATA, std::move(data)}};
    }

    void SendBundle(const std::string& id, net::Array entries) {
        const net::Array wrappers{
            net::Object{{DuelField::ENTITY_ID, id}, {DuelField::BUNDLE_LIST_OBJECT, std::move(entries)}}};
        peer.SendToRoom(DuelCommand::SEND_BUNDLE, {{DuelField::BUNDLE_LIST_OBJECT, wrappers},
                                                   {DuelField::COMMAND, std::string(DuelCommand::SEND_BUNDLE)}});
    }

    /// Lets everything sent so far arrive and be applied. Two round trips, since the server may answer the first ping
    /// before it relays what the game had sent just ahead of it.
    void Settle() {
        for (int trip = 0; trip < 2; ++trip) {
            peer.StartLagMonitor(1000);
            bool answered = false;
            peer.Await(
                *this, "a round trip", [&] { return answered; },
                [&](const net::Event& next) { answered |= std::holds_alternative<event::PingPong>(next); });
        }
        RunFrames(3);
    }

    /// The facings in the entries for `id` in the bundles that the peer has received, in order.
    std::vector<bool> ListFacings(const std::string& id) const {
        std::vector<bool> facings;
        ForEachReceived(id, [&](const net::Object& entry) {
            const auto* data = entry.Find<net::Object>(DuelField::BUNDLE_DATA);
            if (const bool* forward = data ? data->Find<bool>(DuelField::FACE_TO) : nullptr)
                facings.push_back(*forward);
        });
        return facings;
    }

    /// The commands of the entries for `id` in the bundles that the peer has received, in order.
    std::vector<std::string> ListReceived(const std::string& id) const {
        std::vector<std::string> commands;
        ForEachReceived(id, [&](const net::Object& entry) {
            std::string text = entry.Get<std::string>(DuelField::BUNDLE_COMMAND);
            const auto* data = entry.Find<net::Object>(DuelField::BUNDLE_DATA);
            if (const int* animation = data ? data->Find<int>(DuelField::ACTION_ANIMATION) : nullptr) {
                text += "=" + std::string(rt::EnumName(static_cast<Engine::ActionAnimation>(*animation)));
            }
            commands.push_back(std::move(text));
        });
        return commands;
    }

    /// Each entry for `id` in the bundles that the peer has received, in order.
    template <typename Visit>
    void ForEachReceived(const std::string& id, Visit visit) const {
        for (const auto& response : peer.responses) {
            if (response.cmd != DuelCommand::SEND_BUNDLE) continue;
            for (const net::Value& wrapper : response.params.Get<net::Array>(DuelField::BUNDLE_LIST_OBJECT)) {
                const net::Object& object = *wrapper.As<net::Object>();
                if (object.Get<std::string>(DuelField::ENTITY_ID) != id) continue;
                for (const net::Value& entry : object.Get<net::Array>(DuelField::BUNDLE_LIST_OBJECT)) {
                    visit(*entry.As<net::Object>());
                }
            }
        }
    }

    Peer peer;
};

/// Matched, and no further.
class UnstartedDuelTest : public PeerDuelTest {
protected:
    void SetUp() override { MatchInLobby(); }

    static bool IsInGameRoom() { return GameServerConnection::Connection()->IsInGameRoom(); }
};

TEST_F(UnstartedDuelTest, TheBeginDialogsWayOutLeavesTheRoomAndTheNextVisitFindsAMatch) {
    RunUntilScene(SceneNames::kDuel);
    RunUntilTrue("the begin dialog", [] { return IsVisible("DialogBeginGamePvP"); });
    RunSeconds(10.5f);
    Click("Exit", Visible("DialogBeginGamePvP"));
    RunUntilScene(SceneNames::kMainMenu);
    EXPECT_FALSE(IsInGameRoom());
    peer.Await(*this, "the game's leave", [this] { return peer.GetLastJoinedRoom()->userCount == 1; });

    peer.LeaveRoom();
    peer.SendToZone(DuelCommand::QUICK_PLAY, {{DuelField::CP, 1}, {DuelField::VERSION_CODE, Utils::GetVersionCode()}});
    // The way home ends in the shop.
    RunSeconds(0.6f);
    Click("BattleTab");
    Click("Online");
    RunUntilScene(SceneNames::kLobby);
    // Back in the lobby, and then in a room with the game.
    peer.Await(*this, "a second match", [this] { return peer.joined == 4; });
    peer.SendToRoom(DuelCommand::READY_LOBBY);
    RunUntilTrue("the announcement", [] { return IsVisible("Found"); });
}

TEST_F(UnstartedDuelTest, AnOpponentGoneBeforeTheStartSendsThePlayerBackToTheQueue) {
    peer.LeaveRoom();
    // The game stands still until the server has answered the peer after its leave: by then the news is on its way to
    // the game, ahead of anything that the duel's screen could see. On a loaded machine the game would otherwise reach
    // its begin dialog first, and win when the news comes.
    peer.StartLagMonitor(1000);
    const double deadline = rt::Clock::SteadySeconds() + 60;
    for (std::optional<net::Event> next; !(next && std::holds_alternative<event::PingPong>(*next));) {
        if (rt::Clock::SteadySeconds() > deadline) throw std::runtime_error("Never came: the peer's round trip");
        if (!(next = peer.NextEvent())) std::this_thread::sleep_for(1ms);
    }
    RunUntilScene(SceneNames::kDuel);
    RunUntilTrue("the notice", [] { return IsVisible("OpponentExit"); });
    EXPECT_FALSE(IsVisible("DialogBeginGamePvP"));
    RunUntilScene(SceneNames::kLobby);
    EXPECT_FALSE(IsInGameRoom());
    RunUntilTrue("the queue", [] { return IsVisible("Finding"); });
}

// The server lets through only units of the right shape (see the server's tests); the game checks them again, as if
// they had come through a server that relays them unread.
TEST_F(PeerDuelTest, TheOpponentAddsOnlyNewUnitsOfKnownKindsToItsOwnArmy) {
    const auto sword = static_cast<int>(EntityType::kSword);
    const auto enemy = static_cast<int>(FactionType::kEnemy);
    SendUnit({{DuelField::ENTITY_TYPE, sword}, {DuelField::FACTION_TYPE, enemy}, {DuelField::ENTITY_ID, "AAAAAAAA"}});
    Settle();
    const auto unit = [&](net::Value id, int type = static_cast<int>(EntityType::kSword)) {
        return net::Object{
            {DuelField::ENTITY_TYPE, type}, {DuelField::FACTION_TYPE, enemy}, {DuelField::ENTITY_ID, id}};
    };
    const std::pair<const char*, net::Object> refused[] = {
        {"a taken id", unit("AAAAAAAA", static_cast<int>(EntityType::kGiant))},
        {"no such kind", unit("BBBBBBBB", 999)},
        {"a statue", unit("CCCCCCCC", static_cast<int>(EntityType::kStatue))},
        {"into the player's army", unit("DDDDDDDD").Put(DuelField::FACTION_TYPE, static_cast<int>(FactionType::kAlly))},
        {"no side", {{DuelField::ENTITY_TYPE, sword}, {DuelField::ENTITY_ID, "EEEEEEEE"}}},
        {"a number for the id", unit(7)},
        {"an id that the server gives", unit("u9")},
        {"the player's statue's id", unit(GetOwnStatueId())},
        {"an id of another shape", unit("ffffffff")},
    };
    for (const auto& [what, data] : refused) Deliver(DuelCommand::CREATE_ENTITY_FROM_CLIENT, data);
    // What the server makes of a request for no such kind.
    peer.SendToRoom(DuelCommand::SPAWN_ENTITY, {{DuelField::ENTITY_TYPE, 999}, {DuelField::FACTION_TYPE, 1}});
    Settle();

    ASSERT_TRUE(Hub().IsInDictionary("AAAAAAAA"));
    const Engine::Entity& found = Hub().GetEntity("AAAAAAAA")->GetEntity();
    EXPECT_EQ(found.Type, EntityType::kSword);
    EXPECT_EQ(found.Get<Engine::FactionComponent>().GetFaction(), FactionType::kEnemy);
    for (const char* id : {"BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "u9", "ffffffff"}) {
        EXPECT_FALSE(Hub().IsTaken(id)) << id;
    }
    EXPECT_EQ(Hub().CountOpponentUnits(), 1);
    EXPECT_TRUE(WasLogged("Dropped"));
}

// An opponent who claims the ids that the server is going to hand out would take every unit that the player trains.
TEST_F(PeerDuelTest, AnOpponentCannotClaimTheIdsOfThePlayersNextUnits) {
    const auto enemy = static_cast<int>(FactionType::kEnemy);
    for (int number = 1; number <= kForgedIds; ++number) {
        Deliver(DuelCommand::CREATE_ENTITY_FROM_CLIENT, {{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
                                                         {DuelField::FACTION_TYPE, enemy},
                                                         {DuelField::ENTITY_ID, "u" + std::to_string(number)}});
    }
    EXPECT_EQ(Hub().CountOpponentUnits(), 0);
    LevelViewPvp::Instance()->CreateNewEntity(EntityType::kSword, FactionType::kAlly, "", {}, false);
    RunUntilTrue("the player's swordsman", [] { return CountOwn(EntityType::kSword) == 1; });

    // Through the server the same costs the opponent its connection, and the player wins.
    SendUnit({{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
              {DuelField::FACTION_TYPE, enemy},
              {DuelField::ENTITY_ID, "u4"}});
    peer.Await(*this, "the opponent's fall", [this] { return !peer.IsConnected(); });
    RunUntilTrue("the victory", [] { return IsVisible("DialogVictoryPvp"); });
    EXPECT_FALSE(Hub().IsTaken("u4"));
}

TEST_F(PeerDuelTest, TheOpponentsArmyIsHeldToWhatAnArmyCanField) {
    const int most = LevelScenePvP::kOpponentUnitsPerPlace * LevelViewPvp::Instance()->GetMaxSoldier();
    for (int unit = 0; unit < kOversizedArmy; ++unit) {
        SendUnit({{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kGiant)},
                  {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)},
                  {DuelField::ENTITY_ID, fmt::format("G{:07}", unit)}});
    }
    Settle();
    EXPECT_EQ(Hub().CountOpponentUnits(), most);
    EXPECT_EQ(std::ranges::count_if(logLines,
                                    [](const std::string& line) { return line.find("Refused") != std::string::npos; }),
              1);

    // A unit of the player's army asked for by the opponent costs the opponent its connection.
    const int ownGiants = CountOwn(EntityType::kGiant);
    peer.SendToRoom(DuelCommand::SPAWN_ENTITY, {{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kGiant)},
                                                {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)}});
    peer.Await(*this, "the opponent's fall", [this] { return !peer.IsConnected(); });
    RunUntilTrue("the victory", [] { return IsVisible("DialogVictoryPvp"); });
    EXPECT_EQ(CountOwn(EntityType::kGiant), ownGiants);
}

TEST_F(PeerDuelTest, ABundleDrivesOnlyTheSendersUnitsAndSkipsWhatIsMalformed) {
    SendUnit({{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
              {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)},
              {DuelField::ENTITY_ID, "PUPPET01"}});
    Settle();
    ASSERT_TRUE(Hub().IsInDictionary("PUPPET01"));
    EntityPvp& puppet = *Hub().GetEntity("PUPPET01");
    const rt::Vec3 target = puppet.GetNode().position + rt::Vec3{0.25f, 0.5f, 0};
    const std::string ownId = GetOwnStatueId();
    ASSERT_TRUE(Hub().IsInDictionary(ownId));
    EntityPvp& own = *Hub().GetEntity(ownId);
    const rt::Vec3 ownPlace = own.GetNode().position;
    auto& puppetHealth = puppet.Get<Engine::Health>();
    auto& ownHealth = own.Get<Engine::Health>();
    const float puppetHealthBefore = puppetHealth.GetValue();
    const float ownHealthBefore = ownHealth.GetValue();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    SendBundle(ownId, {Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{5.0f, 5.0f, 0.0f}}}),
                       Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, 10.0f}})});
    SendBundle("PUPPET01",
               {Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{nan, 0.0f, 0.0f}}}),
                Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{1.0f, 2.0f}}}),
                Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{1, 2, 0}}}),
                Entry(DuelCommand::UPDATE_VELOCITY, {{DuelField::VECTOR3, net::Array{infinity, 0.0f, 0.0f}}}),
                Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, -50.0f}}),
                Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, nan}}),
                Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, 5}}),
                Entry(DuelCommand::UPDATE_ANIMATION, {{DuelField::ACTION_ANIMATION, 999}}),
                Entry(DuelCommand::UPDATE_FACE_TO, {{DuelField::FACE_TO, 1}}),
                Entry(DuelCommand::FIGHT_INFORMATION,
                      {{DuelField::ENTITY_ID_ENEMY, "nobody"}, {DuelField::ACTION_ANIMATION, 1}}),
                net::Object{{DuelField::BUNDLE_COMMAND, std::string(DuelCommand::UPDATE_POSITION)}}, Entry("99"),
                Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{target.x, target.y, target.z}}})});
    Settle();

    // The player's own statue is the player's to move, but a blow reaches it from either side.
    EXPECT_EQ(own.GetNode().position.x, ownPlace.x);
    EXPECT_EQ(own.GetNode().position.y, ownPlace.y);
    EXPECT_FLOAT_EQ(ownHealth.GetValue(), ownHealthBefore - 10);
    // Of all that, only the last place reached the puppet.
    EXPECT_FLOAT_EQ(puppet.GetNode().position.x, target.x);
    EXPECT_FLOAT_EQ(puppet.GetNode().position.y, target.y);
    EXPECT_FLOAT_EQ(puppetHealth.GetValue(), puppetHealthBefore);

    SendBundle("PUPPET01", {Entry(DuelCommand::DIE),
                            Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{3.0f, 0.0f, 0.0f}}})});
    Settle();
    EXPECT_FALSE(Hub().IsTaken("PUPPET01"));
}

// A facing is sent only when it changes, so one that is lost stays wrong for good. A unit that is knocked down, or
// plays any other animation that must not be cut short, keeps its facing when its own game turns it, and takes the
// one that the other game sends whatever it plays.
TEST_F(PeerDuelTest, TheFacingThatIsSentIsTheOneThatTheUnitHasOnBothSides) {
    using enum Engine::ActionAnimation;
    SendUnit({{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSpear)},
              {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)},
              {DuelField::ENTITY_ID, "PUPPET02"}});
    LevelViewPvp::Instance()->CreateNewEntity(EntityType::kSpear, FactionType::kAlly, "", {}, false);
    RunUntilTrue("the player's spearman", [] { return CountOwn(EntityType::kSpear) == 1; });
    Settle();

    ASSERT_TRUE(Hub().IsInDictionary("PUPPET02"));
    const MovePvp& puppet = *Hub().GetEntity("PUPPET02")->movePvp;
    for (const bool forward : {!puppet.IsFaceToForward(), puppet.IsFaceToForward()}) {
        SendBundle("PUPPET02",
                   {Entry(DuelCommand::UPDATE_ANIMATION, {{DuelField::ACTION_ANIMATION, static_cast<int>(kFall)}}),
                    Entry(DuelCommand::UPDATE_FACE_TO, {{DuelField::FACE_TO, forward}})});
        Settle();
        EXPECT_EQ(puppet.IsFaceToForward(), forward);
    }

    ASSERT_TRUE(FindOwn(EntityType::kSpear));
    auto& own = *FindOwn(EntityType::kSpear);
    const std::string& id = own.Get<EntityPvp>().GetEntityID();
    // It stands with its back to the opponent and is knocked down, while its game would turn it round.
    auto& mover = own.Get<MovePvp>();
    own.GetNode().Get<rt::BehaviorTree>().SetEnabled(false);
    mover.StopMoving();
    mover.FaceToHome();
    const bool facing = mover.IsFaceToForward();
    // What was sent before has arrived, while the game stands still.
    rt::GetClock().timeScale = 0;
    Settle();
    peer.responses.clear();
    rt::GetClock().timeScale = 1;
    own.AnimationFall();
    ASSERT_EQ(own.Get<Engine::RigAnimation>().GetCurrentAnimation(), kFall);
    mover.FaceToEnemy();
    EXPECT_EQ(mover.IsFaceToForward(), facing);
    // One pass of sending, and then the game stands still while the peer looks.
    RunSeconds(BundleQueue::kSecondsBetweenSends);
    rt::GetClock().timeScale = 0;
    Settle();
    EXPECT_THAT(ListFacings(id), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(facing)));
    rt::GetClock().timeScale = 1;
}

TEST_F(PeerDuelTest, AnObjectsChangesGoOutAtMostFiveTimesASecondAndOnlyWhenTheyAreNews) {
    using enum Engine::ActionAnimation;
    EntityPvp& statue = *Hub().GetEntity(GetOwnStatueId());
    // The begin dialog gives the game its time back as it fades.
    ASSERT_TRUE(RunUntil([] { return rt::GetClock().timeScale == 1; }));
    Settle();
    peer.responses.clear();
    const auto sendAt = [&](float seconds, Engine::ActionAnimation animation) {
        RunSeconds(seconds);
        statue.SendAnimation(animation);
    };

    // The same animation is held back for a second, and a walking one for two. These are none that a statue shows, and
    // each that is sent has a pass of its own.
    sendAt(0, kDefenseIdle1);
    sendAt(1.5f, kDefenseIdle1);
    sendAt(0.3f, kMoveSlowly);
    sendAt(1.5f, kMoveSlowly);
    sendAt(1, kMoveSlowly);
    RunSeconds(0.3f);
    Settle();
    EXPECT_EQ(ListReceived(GetOwnStatueId()),
              (std::vector<std::string>{"10=Defense_idle1", "10=Defense_idle1", "10=Move_slowly", "10=Move_slowly"}));

    // Within one pass only the last animation goes, behind the blows; a fight lets the same one through again.
    peer.responses.clear();
    RunFrames(1);
    statue.SendAnimation(kRun);
    statue.SendTakeDame(1);
    statue.SendFightInformation("nobody", kGoOut);
    statue.SendAnimation(kGoOut);
    RunSeconds(0.3f);
    Settle();
    EXPECT_EQ(ListReceived(GetOwnStatueId()), (std::vector<std::string>{"13", "12=GoOut", "10=GoOut"}));

    // Nothing goes out while a dialog holds the game, and then only the latest.
    peer.responses.clear();
    rt::GetClock().timeScale = 0;
    RunFrames(1);
    statue.SendAnimation(kRun);
    statue.SendAnimation(kGoBack);
    RunSeconds(1);
    Settle();
    EXPECT_TRUE(ListReceived(GetOwnStatueId()).empty());
    rt::GetClock().timeScale = 1;
    RunSeconds(0.3f);
    Settle();
    EXPECT_EQ(ListReceived(GetOwnStatueId()), (std::vector<std::string>{"10=GoBack"}));
}

// With the game held still, so that a unit that falls stays on the field to be looked at.
TEST_F(PeerDuelTest, TheOpponentMovesNeitherThePlayersUnitsNorAStatueNorTheFallen) {
    SendUnit({{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
              {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)},
              {DuelField::ENTITY_ID, "PUPPET02"}});
    Settle();
    ASSERT_TRUE(Hub().IsInDictionary("PUPPET02"));
    const auto identities = rt::SceneRoot().FindAllInTree<EntityPvp>();
    const auto own = std::ranges::find_if(identities, [](const EntityPvp* identity) {
        return identity->IsSimulatedHere() && identity->movePvp && identity->IsAlive();
    });
    ASSERT_NE(own, identities.end());
    const std::string statueId = "Statue" + std::to_string(peer.GetMySelf()->id);
    ASSERT_TRUE(Hub().IsInDictionary(statueId));
    EntityPvp* const objects[] = {*own, Hub().GetEntity(statueId), Hub().GetEntity("PUPPET02")};
    std::vector<rt::Vec3> places;
    for (const EntityPvp* object : objects) places.push_back(object->GetNode().position);
    const bool ownFacing = (*own)->movePvp->IsFaceToForward();

    rt::GetClock().timeScale = 0;
    const auto away = [](rt::Vec3 place) {
        return Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{place.x + 3, place.y, place.z}}});
    };
    SendBundle((*own)->GetEntityID(),
               {away(places[0]), Entry(DuelCommand::UPDATE_FACE_TO, {{DuelField::FACE_TO, !ownFacing}})});
    SendBundle(statueId, {away(places[1])});
    SendBundle("PUPPET02", {Entry(DuelCommand::UPDATE_POSITION),
                            Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, 1e9f}}), away(places[2])});
    Settle();

    EXPECT_FALSE(objects[2]->IsAlive());
    for (std::size_t index = 0; index < places.size(); ++index) {
        EXPECT_EQ(objects[index]->GetNode().position, places[index]) << objects[index]->GetEntityID();
    }
    EXPECT_EQ((*own)->movePvp->IsFaceToForward(), ownFacing);
    rt::GetClock().timeScale = 1;
}

TEST_F(PeerDuelTest, TheHubsSpareToolsFindUnitsByIdDrawNewIdsAndKeepALog) {
    const EntityPvp* statue = Hub().GetEntity(GetOwnStatueId());
    ASSERT_TRUE(statue);
    EXPECT_EQ(Hub().GetEntityPosition(GetOwnStatueId()), statue->GetPosition());
    EXPECT_EQ(Hub().GetEntityPosition("nobody"), rt::Vec3{});
    EXPECT_TRUE(WasLogged("Null entity with id: nobody"));

    const std::string id = EntityPvpManager::GetRandomEntityID();
    EXPECT_EQ(id.size(), 12U);
    EXPECT_TRUE(std::ranges::all_of(id, [](unsigned char letter) { return std::isalnum(letter) != 0; })) << id;
    EXPECT_NE(EntityPvpManager::GetRandomEntityID(), id);

    EntityPvpManager::WriteToFile({{DuelField::ENTITY_ID, std::string("A")}, {DuelField::CP, 1}});
    EntityPvpManager::WriteToFile({{DuelField::ENTITY_ID, std::string("B")}});
    std::ifstream log(rt::os::RunDataFolder() + "/log.txt");
    std::vector<rt::Json> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(rt::Json::Parse(line));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0][DuelField::ENTITY_ID].AsString(), "A");
    EXPECT_EQ(lines[1][DuelField::ENTITY_ID].AsString(), "B");
}

// The bound counts the opponent's living units: it lets through as many as it names and no more, and one that falls
// makes room again, as it must in a long duel whose armies are raised many times over.
TEST_F(PeerDuelTest, TheOpponentsArmyFillsUpToItsBoundAndRefillsAsItsUnitsFall) {
    const auto sword = [&](const std::string& id) {
        SendUnit({{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
                  {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)},
                  {DuelField::ENTITY_ID, id}});
    };
    const int most = LevelScenePvP::kOpponentUnitsPerPlace * LevelViewPvp::Instance()->GetMaxSoldier();
    for (int unit = 0; unit < most; ++unit) sword(fmt::format("B{:07}", unit));
    Settle();
    EXPECT_EQ(Hub().CountOpponentUnits(), most);
    EXPECT_FALSE(WasLogged("Refused"));

    peer.SendToRoom(DuelCommand::SPAWN_ENTITY, {{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
                                                {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kAlly)}});
    Settle();
    EXPECT_EQ(Hub().CountOpponentUnits(), most);
    EXPECT_TRUE(WasLogged("Refused"));

    SendBundle("B0000000", {Entry(DuelCommand::DIE)});
    sword("BNEW0000");
    Settle();
    EXPECT_EQ(Hub().CountOpponentUnits(), most);
    EXPECT_TRUE(Hub().IsInDictionary("BNEW0000"));

    // The player's own army is trained as ever, and the player wins when the opponent goes.
    LevelViewPvp::Instance()->CreateNewEntity(EntityType::kSword, FactionType::kAlly, "", {}, false);
    RunUntilTrue("the player's swordsman", [] { return CountOwn(EntityType::kSword) == 1; });
    peer.Disconnect();
    RunUntilTrue("the victory", [] { return IsVisible("DialogVictoryPvp"); });
}

// What comes for a unit before it is announced, or after its fall, changes nothing; and its id, once fallen, cannot be
// announced again.
TEST_F(PeerDuelTest, EntriesBeforeAUnitOrAfterItsFallChangeNothing) {
    const net::Object unit{{DuelField::ENTITY_TYPE, static_cast<int>(EntityType::kSword)},
                           {DuelField::FACTION_TYPE, static_cast<int>(FactionType::kEnemy)},
                           {DuelField::ENTITY_ID, "LATE0001"}};
    SendBundle("LATE0001", {Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{1.0f, 2.0f, 0.0f}}}),
                            Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, 30.0f}}), Entry(DuelCommand::DIE)});
    SendUnit(unit);
    Settle();
    ASSERT_TRUE(Hub().IsInDictionary("LATE0001"));
    const auto& health = Hub().GetEntity("LATE0001")->Get<Engine::Health>();
    EXPECT_FLOAT_EQ(health.GetValue(), health.MaxHealth);

    SendBundle("LATE0001", {Entry(DuelCommand::DIE), Entry(DuelCommand::DIE),
                            Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, 30.0f}})});
    // Blows for the ids that the server hands out next land before their units exist.
    for (int number = 1; number <= 10; ++number) {
        SendBundle("u" + std::to_string(number), {Entry(DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, 5.0f}})});
    }
    Settle();
    LevelViewPvp::Instance()->CreateNewEntity(EntityType::kSword, FactionType::kAlly, "", {}, false);
    RunUntilTrue("the player's swordsman", [] { return CountOwn(EntityType::kSword) == 1; });
    Settle();
    EXPECT_FALSE(Hub().IsTaken("LATE0001"));
    const auto& ownHealth = FindOwn(EntityType::kSword)->Get<Engine::Health>();
    EXPECT_FLOAT_EQ(ownHealth.GetValue(), ownHealth.MaxHealth);

    SendUnit(unit);
    peer.Await(*this, "the opponent's fall", [this] { return !peer.IsConnected(); });
    RunUntilTrue("the victory", [] { return IsVisible("DialogVictoryPvp"); });
    EXPECT_FALSE(Hub().IsTaken("LATE0001"));
}

TEST_F(PeerDuelTest, AnOpponentThatFloodsTheRelayIsDroppedAndThePlayerWins) {
    // Bundles of 8 KB for units that do not exist: 2 MiB at once, twice what the server relays at once, and more while
    // the flooder stays (up to 32 MiB), so that a slow machine, which lets the allowance refill, drops it all the same.
    net::Array wrappers;
    for (int unit = 0; unit < 200; ++unit) {
        const net::Array entries{
            Entry(DuelCommand::UPDATE_POSITION, {{DuelField::VECTOR3, net::Array{1.0f, 2.0f, 0.0f}}})};
        wrappers.emplace_back(net::Object{{DuelField::ENTITY_ID, fmt::format("NOBODY{:02}", unit % 100)},
                                          {DuelField::BUNDLE_LIST_OBJECT, entries}});
    }
    const net::Object bundle{{DuelField::BUNDLE_LIST_OBJECT, wrappers},
                             {DuelField::COMMAND, std::string(DuelCommand::SEND_BUNDLE)}};
    int sent = 0;
    const auto flood = [&](int count) {
        for (; count > 0 && sent < 4096 && peer.IsConnected(); --count, ++sent)
            peer.SendToRoom(DuelCommand::SEND_BUNDLE, bundle);
    };
    flood(256);
    peer.Await(*this, "the flooder's fall", [&] {
        flood(32);
        return !peer.IsConnected();
    });

    RunUntilTrue("the victory", [] { return IsVisible("DialogVictoryPvp"); });
    EXPECT_FALSE(IsVisible("DialogLostConnectionPVP"));
    EXPECT_TRUE(GameServerConnection::Connection()->IsConnected());
}

}  // namespace
}  // namespace Tolvane
