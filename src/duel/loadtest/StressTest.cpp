#include "duel/loadtest/StressTest.hpp"

#include <charconv>

#include "dialogs/kit/Kit.hpp"
#include "duel/loadtest/FakeEntityPvpManager.hpp"
#include "duel/protocol/DuelDataHelper.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/os/Settings.hpp"

namespace Tolvane {
namespace {

namespace event = net::event;

constexpr float kSecondsBetweenPlayers = 0.2f;
constexpr float kSecondsBetweenFakeData = 1;
constexpr int kUnitsPerPlayer = 40;

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(count) : std::nullopt;
}

bool IsOpenGame(const net::Room& room) {
    return room.isGame && !room.isHidden && !room.isPasswordProtected && room.userCount < room.maxUsers;
}

}  // namespace

void StressTest::BuildScene(rt::Node& root) {
    auto& canvas = ui::AddCanvas(root, "Screen");
    auto& test = canvas.GetNode().Add<StressTest>();
    ui::AddImage(canvas, "Backdrop", "Textures/Menu/armoury");

    auto& board = kit::Board(canvas, "Board", "load_test_title");
    kit::Paragraph(board, "Hint", "load_test_hint");
    test.playerCountText = kit::Field(board, "PlayerCount");
    test.playerCountText->SetText("2");
    kit::Button(board, "Start", "load_test_start").OnClick(test, &StressTest::StartTest);

    auto& counts = kit::Well(board, "Counts");
    test.playerText = ui::AddLabel(counts, "Players", "Players: 0", kit::kBody);
    test.roomText = ui::AddLabel(counts, "Rooms", "Rooms: 0", kit::kBody);
}

void StressTest::OnStart() {
    config = {rt::Settings::Current().GetString("duel.load_test_host"), GetCommonServerPort()};
}

void StressTest::OnUpdate() {
    for (const auto& client : clients_) client->Pump();
}

void StressTest::StartTest() {
    const std::optional<int> count = ParseCount(playerCountText->GetText());
    if (!count) return;
    CreatePlayers(*count);
    if (!dataLoop_.IsPending()) {
        dataLoop_ = rt::CallRepeatedly(0, kSecondsBetweenFakeData, {*this, &StressTest::SendFakeData});
    }
}

rt::Routine StressTest::CreatePlayers(int playerTestCount) {
    for (int created = 0; created < playerTestCount; ++created) {
        CreatePlayer();
        co_await rt::Wait(kSecondsBetweenPlayers);
    }
}

void StressTest::CreatePlayer() {
    DuelClient& client = *clients_.emplace_back(std::make_shared<DuelClient>());
    auto& manager = GetNode().AddChild("Player").Add<FakeEntityPvpManager>(clients_.back());

    client.On<event::Connection>().Add(*this, [this, &client](const event::Connection& connection) {
        if (connection.success) client.LoginAsGuest(config.zone);
    });
    client.On<event::Login>().Add(*this, [this, &client](const event::Login&) {
        UpdateUI();
        QuickMatch(client);
    });
    client.On<event::RoomAdded>().Add(*this, [this](const event::RoomAdded&) { UpdateUI(); });
    client.On<event::RoomJoin>().Add(
        *this, [&client](const event::RoomJoin&) { client.SendToRoom(DuelCommand::READY_LOBBY); });
    client.On<event::ExtensionResponse>().Add(*this,
                                              [this, &client, &manager](const event::ExtensionResponse& response) {
                                                  OnExtensionResponse(client, manager, response);
                                              });
    client.Connect(config);
}

void StressTest::QuickMatch(DuelClient& client) const {
    const net::User* me = client.GetMySelf();
    if (!me) return;

    std::vector<int> openRooms;
    for (const auto& [id, room] : client.GetRooms()) {
        if (IsOpenGame(room)) openRooms.push_back(id);
    }
    if (openRooms.empty()) {
        client.CreateRoom({.name = me->name + "'s room", .group = "games", .isGame = true, .maxUsers = 2}, EXTENSION_ID,
                          EXTENSION_CLASS);
    } else {
        client.JoinRoom(openRooms[rt::SimulationRandom().Below(static_cast<int>(openRooms.size()))]);
    }
}

void StressTest::OnExtensionResponse(DuelClient& client, FakeEntityPvpManager& manager,
                                     const event::ExtensionResponse& response) {
    if (response.cmd == DuelCommand::ENTER_GAME_SCENE) {
        const net::Object order = DuelDataHelper::CreateSpawnData(EntityType::kSword, FactionType::kAlly, rt::Vec3{});
        for (int unit = 0; unit < kUnitsPerPlayer; ++unit) client.SendToRoom(DuelCommand::SPAWN_ENTITY, order);
    } else if (response.cmd == DuelCommand::SPAWN_ENTITY || response.cmd == DuelCommand::CREATE_ENTITY_FROM_CLIENT) {
        if (const auto id = DuelDataHelper::GetEntityID(response.params)) {
            fakePvpEntities.push_back(&manager.AddNewEntityPvp(*id));
        }
    }
}

void StressTest::SendFakeData() const {
    for (FakePvpEntity* entity : fakePvpEntities) entity->SendFakeData();
}

void StressTest::UpdateUI() const {
    if (!clients_.empty()) roomText->SetText("Rooms: " + std::to_string(clients_.front()->GetRooms().size()));
    playerText->SetText("Players: " + std::to_string(clients_.size()));
}

}  // namespace Tolvane
