#pragma once

#include <memory>

#include "battle/level/LevelView.hpp"
#include "engine/Hosts.hpp"
#include "runtime/core/Math.hpp"

namespace Tolvane {

class DuelClient;

/// A duel's level. Both players share one map with the first player on the left, so positions travel unchanged and the
/// second player's view swaps the two sides instead. Units come into being when the server or the opponent says so.
class LevelViewPvp final : public LevelView, public Engine::IDuelView {
public:
    static rt::Template GetTemplate();
    /// That of the current duel, or null.
    static LevelViewPvp* Instance();

    /// Of the names under the statues.
    rt::Color allyColor;
    rt::Color enemyColor;

    /// Raised once the statues stand.
    rt::Signal<> sendNameCallBack;
    /// Called whenever the side is asked for without a room to tell it.
    rt::Action ShowConnectionLost;

    PlayerID GetPlayerId() override;

    /// Every duel is played as level 1.
    void Initialize(int level, LevelMode levelMode, std::span<ICreateButton* const> buttons,
                    Engine::CreatingBonus* bonusWidget, SceneCallback scene, SoldierCountCallback population) override;
    float GetLevelLength() const override;

    /// Only asks the server for the unit, and so answers null.
    Engine::Entity* CreateNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                    std::optional<rt::Vec3> position, bool isSpecial) override;
    /// Makes the unit now, and tells the opponent.
    Engine::Entity* CreateInstantNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                           std::optional<rt::Vec3> position) override;
    /// Makes a unit that both players know by `id`. Null, and logged, when the id is taken or the type is no unit's.
    Engine::Entity* CreateEntityFromServer(const std::string& id, EntityType type, FactionType faction,
                                           const std::string& classResult = {}, std::optional<rt::Vec3> position = {});

    void UpdateStatueName(std::string_view opponentName) const;
    rt::Vec3 StartCameraPosition();

    void OnWake() override;

private:
    void CreateStartMiner(LevelMode mode) override;
    void SetStatueDefaultConfig(int level) override;
    void FillArcherTower(FactionType faction) override;
    /// Both armies fight without upgrades.
    void ApplySkill(Engine::Entity&, bool, FactionType) override {}
    Engine::Entity* CreateNewArcherTower(FactionType faction) override;

    void InitPvp();
    void SwapSides();
    void SwapStatue();
    Engine::Entity* CreateAndAnnounce(EntityType type, FactionType faction, const std::string& classResult,
                                      std::optional<rt::Vec3> position);

    /// Null only when the scene was opened without a lobby.
    std::shared_ptr<DuelClient> client;
};

}  // namespace Tolvane
