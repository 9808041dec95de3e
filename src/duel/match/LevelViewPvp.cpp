/*
 * Adapts a level to a duel in which each player sees their own army as the allies on a shared map.
 * `Initialize` first settles the sides and registers the statues, then lets the base class set up
 * the level. Ordinary units are requested from the server and are made when its answer reaches
 * `CreateEntityFromServer`; instant units and archer towers are made here under a random id and
 * announced to the opponent. Both routes register the unit with `EntityPvpManager` and replace its
 * `Move` with a `MovePvp`.
 */
#include "duel/match/LevelViewPvp.hpp"

#include "analytics/events/Track.hpp"
#include "battle/level/LevelTemplates.hpp"
#include "battle/screen/LevelScene.hpp"
#include "duel/connection/GameServerConnection.hpp"
#include "duel/lobby/Lobby.hpp"
#include "duel/protocol/DuelDataHelper.hpp"
#include "duel/sync/EntityPvp.hpp"
#include "duel/sync/EntityPvpManager.hpp"
#include "duel/sync/MovePvp.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IPositionManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/render/Sprite.hpp"
#include "runtime/render/WorldText.hpp"
#include "runtime/text/Utf8.hpp"

namespace Tolvane {
namespace {

using namespace Engine;

constexpr int kDuelLevel = 1;
constexpr int kStartMiners = 2;
constexpr int kIdLength = 8;

void PrepareStatue(Statue& statue) {
    // Added while the template is built, because `RegisterStatue` later expects the statue to have
    // this component.
    statue.GetNode().Add<EntityPvp>().isStatue = true;

    // The name is cut in the front of the plinth: it sorts with the statue, so that whoever stands before the statue
    // is drawn over it.
    constexpr float kPlinthFront = 0.42f;
    constexpr float kJustAfterTheStatue = 0.01f;
    rt::Node& node = statue.Get<HasBody>().Body->AddChild("Name");
    node.position = {0, kPlinthFront};
    auto& label = node.Add<rt::WorldText>();
    label.format.size = 40;
    label.outlineWidth = 7;
    // The offset is -0.42 - 0.01 = -0.43. The first part undoes the label's height above the
    // statue's base, and the rest draws it just after the statue.
    label.sortOffset = -kPlinthFront - kJustAfterTheStatue;
}

void ShowName(const rt::Ref<Statue>& statue, std::string_view name, rt::Color color) {
    if (!statue) return;
    auto& label = *statue->GetNode().FindInTree<rt::WorldText>();
    // The opponent's name comes in a message, so its length is limited here before it is drawn.
    label.text = rt::utf8::Prefix(name, Lobby::kLongestName);
    label.color = color;
}

// The id is built from the owner's user id, so user 42's statue is "Statue42" on both screens,
// although it is the ally on one and the enemy on the other.
void RegisterStatue(const Statue& statue, const net::User* owner) {
    auto& identity = statue.Get<EntityPvp>();
    identity.SetID("Statue" + (owner ? std::to_string(owner->id) : ""));
    EntityPvpManager::Instance()->AddNewEntityPvp(identity);
}

void Swap(rt::Node& first, rt::Node& second) { std::swap(first.position, second.position); }

}  // namespace

rt::Template LevelViewPvp::GetTemplate() {
    return {"LevelPvp", [](rt::Node& node) {
                auto& view = node.Add<LevelViewPvp>();
                view.allyColor = rt::Color::Hex(0x8fd8ff);
                view.enemyColor = rt::Color::Hex(0xff8a78);
                // The statues ask whether this is a duel as they are built, ahead of any waking.
                GetHosts().duelView = view;
                BuildBattlefield(view, LevelMode::kDual);
                PrepareStatue(*view.AllyStatue);
                PrepareStatue(*view.EnemyStatue);
            }};
}

// Null too when the registered view is of another type.
LevelViewPvp* LevelViewPvp::Instance() { return dynamic_cast<LevelViewPvp*>(GetHosts().duelView.Get()); }

void LevelViewPvp::OnWake() { client = GameServerConnection::Connection(); }

PlayerID LevelViewPvp::GetPlayerId() {
    // Once the match has ended the room may be gone. Answering early keeps that from being
    // reported as a lost connection.
    if (LevelScene::Instance() && LevelScene::Instance()->GetIsEnd()) return PlayerID::kPlayer1;
    const net::User* me = client && client->GetLastJoinedRoom() ? client->GetMySelf() : nullptr;
    if (!me) ShowConnectionLost();
    // Without a known user the answer falls back to the first player, so callers always get a
    // side.
    return me && me->playerId == static_cast<int>(PlayerID::kPlayer2) ? PlayerID::kPlayer2 : PlayerID::kPlayer1;
}

void LevelViewPvp::Initialize(int /*level*/, LevelMode levelMode, std::span<ICreateButton* const> buttons,
                              CreatingBonus* bonusWidget, SceneCallback scene, SoldierCountCallback population) {
    // Must come before the base class sets up the level, which then finds the second player's
    // sides already exchanged.
    InitPvp();
    LevelView::Initialize(kDuelLevel, levelMode, buttons, bonusWidget, std::move(scene), std::move(population));
    // The second player's own end is on the right, so the view is moved there.
    if (GetPlayerId() == PlayerID::kPlayer2)
        LevelScene::Instance()->PanTarget().SetWorldPosition(StartCameraPosition());
}

void LevelViewPvp::InitPvp() {
    // The exchange comes first, so that `AllyStatue` below is the player's own statue and gets the
    // player's own id.
    if (GetPlayerId() == PlayerID::kPlayer2) SwapSides();
    EnemyStatue->Get<Health>().MaxHealth = AllyStatue->Get<Health>().MaxHealth;

    RegisterStatue(*AllyStatue, client ? client->GetMySelf() : nullptr);
    // With no opponent present, the enemy statue is left unregistered.
    if (const net::User* opponent = GameServerConnection::GetOpponentUser()) RegisterStatue(*EnemyStatue, opponent);
}

void LevelViewPvp::SwapSides() {
    // These markers keep their roles and trade places. The base points and statues below do the
    // reverse: they stay where they are and trade roles, so their factions must be set again.
    Swap(*defensePosition, *enemyDefensePosition);
    Swap(*providerPosition, *enemyProviderPosition);
    Swap(*towerPosition, *enemyTowerPosition);

    std::swap(basePoint, enemyBasePoint);
    basePoint->Get<FactionComponent>().SetFaction(FactionType::kAlly);
    enemyBasePoint->Get<FactionComponent>().SetFaction(FactionType::kEnemy);
    SwapStatue();

    // The watchtowers fly their side's colours.
    std::swap(GetNode().FindChild("AllyWatchtower")->Get<rt::Sprite>().picture,
              GetNode().FindChild("EnemyWatchtower")->Get<rt::Sprite>().picture);
}

void LevelViewPvp::SwapStatue() {
    std::swap(AllyStatue, EnemyStatue);
    AllyStatue->Get<FactionComponent>().SetFaction(FactionType::kAlly);
    EnemyStatue->Get<FactionComponent>().SetFaction(FactionType::kEnemy);
}

rt::Vec3 LevelViewPvp::StartCameraPosition() {
    // With the provider markers at x 0 and 30, the first player gets the enemy's at 30. The second
    // player's own has been moved to 30 by `SwapSides`, so both get the same point.
    return (GetPlayerId() == PlayerID::kPlayer2 ? providerPosition : enemyProviderPosition)->GetWorldPosition();
}

float LevelViewPvp::GetLevelLength() const {
    // The larger x is taken because `SwapSides` exchanges the two: markers at 0 and 30 give 30 for
    // either player.
    return std::max(providerPosition->GetWorldPosition().x, enemyProviderPosition->GetWorldPosition().x);
}

void LevelViewPvp::SetStatueDefaultConfig(int level) {
    ConfigureStatues();
    AllyStatue->Get<FactionComponent>().SetSkinWithSkill(level);
    EnemyStatue->Get<FactionComponent>().SetSkinWithLevel(level);
    AllyStatue->ShowSunBeam();
    // Raised last, when the statues are configured; the scene answers by sending the player's name
    // to the opponent.
    sendNameCallBack();
}

// Writes both labels together, so the player's own name also appears when the opponent's arrives.
void LevelViewPvp::UpdateStatueName(std::string_view opponentName) const {
    ShowName(AllyStatue, Lobby::GetStoredName(), allyColor);
    ShowName(EnemyStatue, opponentName, enemyColor);
}

void LevelViewPvp::CreateStartMiner(LevelMode /*mode*/) {
    for (int miner = 0; miner < kStartMiners; ++miner) {
        // Counted at the request, because `CreateNewEntity` returns null here and the miner itself
        // comes later from the server.
        UpdateSoldierCount(1);
        CreateNewEntity(EntityType::kMiner, FactionType::kAlly, Track::Result::Play::ClassResult::FTIM, {}, false);
    }
}

Entity* LevelViewPvp::CreateNewEntity(EntityType type, FactionType faction, const std::string& /*classResult*/,
                                      std::optional<rt::Vec3> position, bool /*isSpecial*/) {
    if (client) client->SendToRoom(DuelCommand::SPAWN_ENTITY, DuelDataHelper::CreateSpawnData(type, faction, position));
    return nullptr;
}

Entity* LevelViewPvp::CreateEntityFromServer(const std::string& id, EntityType type, FactionType faction,
                                             const std::string& classResult, std::optional<rt::Vec3> position) {
    EntityPvpManager& hub = *EntityPvpManager::Instance();
    // Checked before anything is made, so a refused message leaves no half-built unit behind.
    // Statues belong to the level and are never added by message.
    const bool isAllowed = !hub.IsTaken(id) && type != EntityType::kStatue;
    // The base version is named outright, since this class's own override would only send another
    // request to the server.
    Entity* unit = isAllowed ? LevelView::CreateNewEntity(type, faction, classResult, position, false) : nullptr;
    if (!unit) {
        rt::log::Warning("Dropped a {}: its id is taken, or there is no such unit", rt::EnumName(type));
        return nullptr;
    }

    auto& identity = unit->GetNode().Add<EntityPvp>();
    identity.SetID(id);
    hub.AddNewEntityPvp(identity);

    auto& oldMove = unit->Get<Move>();
    identity.movePvp = unit->GetNode().Add<MovePvp>();
    // `Init` is given the old movement, so `Retire` has to come after it.
    identity.movePvp->Init(oldMove, identity);
    oldMove.Retire();
    return unit;
}

Entity* LevelViewPvp::CreateAndAnnounce(EntityType type, FactionType faction, const std::string& classResult,
                                        std::optional<rt::Vec3> position) {
    // The opponent's scene drops a unit whose id fails `ClientMadeId::Fits`, so the length and
    // form made here must keep passing that test.
    const std::string id = DuelDataHelper::GetRandomID(kIdLength);
    Entity* unit = CreateEntityFromServer(id, type, faction, classResult, position);
    // A unit that could not be made here is not announced, so the opponent never gets one that
    // this side lacks.
    if (unit && client) {
        // Sent as an enemy, which is what this player's unit is to the receiver. The position goes
        // unchanged because both share one map.
        net::Object data = DuelDataHelper::CreateSpawnData(type, FactionType::kEnemy, position);
        DuelDataHelper::PutEntityID(data, id);
        client->SendToOpponent(DuelCommand::CREATE_ENTITY_FROM_CLIENT, std::move(data));
    }
    return unit;
}

Entity* LevelViewPvp::CreateInstantNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                             std::optional<rt::Vec3> position) {
    Entity* unit = CreateAndAnnounce(type, faction, classResult, position);
    // Counted after the unit exists, unlike the starting miners, which are counted when requested.
    if (unit && faction == FactionType::kAlly) UpdateSoldierCount(1);
    return unit;
}

// The opponent's bowmen arrive as messages.
void LevelViewPvp::FillArcherTower(FactionType faction) {
    if (faction == FactionType::kAlly) LevelView::FillArcherTower(faction);
}

Entity* LevelViewPvp::CreateNewArcherTower(FactionType faction) {
    // Goes straight to `CreateAndAnnounce`, past the counting in `CreateInstantNewEntity`, so a
    // tower takes no place in the population.
    Entity* tower = CreateAndAnnounce(EntityType::kArcherTower, faction, {}, providerPosition->position);
    if (tower) entityManager->TowerPositionManager->AddNewSoldier(*tower);
    return tower;
}

}  // namespace Tolvane
