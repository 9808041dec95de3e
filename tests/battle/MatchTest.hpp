#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/level/LevelView.hpp"
#include "engine/components/FactionComponent.hpp"
#include "support/FoundationTest.hpp"

/// A unit button that only remembers what it was told.
struct FakeButton final : rt::Object, Tolvane::ICreateButton {
    int cost = 0;
    int alive = 0;
    int waiting = 0;
    float timeLeft = 0;
    bool training = false;

    void SetCost(int value) override { cost = value; }
    void UpdateCurrentEntityOnScene(int total) override { alive = total; }
    void ShowTraining(bool shown) override { training = shown; }
    void SetTimeLeft(float share) override { timeLeft = share; }
    void SetWaitingCount(int count) override { waiting = count; }
};

/// The shipped levels, played without a screen: every frame steps the match.
class MatchTest : public FoundationTest {
protected:
    using EntityType = Tolvane::EntityType;
    using FactionType = Tolvane::FactionType;

    MatchTest() { RegisterContent(); }

    /// Builds that level in its own mode, away from the world's origin as a screen would put it.
    void StartLevel(int number);
    /// Starts afresh in a new run, with another seed for the simulation.
    void Restart(std::uint64_t seed);

    /// Gives every level this strategy, written as in "enemy_strategy".
    static void SetStrategy(std::string_view json);
    /// An enemy that trains nothing but keeps its two miners.
    static void SetPeacefulEnemy() { SetStrategy(R"({"soldiers": [2]})"); }

    int& Gold(FactionType side = FactionType::kAlly) const;
    bool Order(EntityType type) const { return level->CreateNewCreator(type, FactionType::kAlly, ""); }
    Tolvane::Engine::Entity& Spawn(EntityType type, FactionType side = FactionType::kAlly,
                                   std::optional<rt::Vec3> position = {}) const;
    /// The living units of a side and type.
    std::vector<Tolvane::Engine::Entity*> Units(EntityType type, FactionType side = FactionType::kAlly) const;
    Tolvane::ControlCommand EnemyOrder() const;

    rt::Ref<Tolvane::LevelView> level;
    std::array<FakeButton, 6> buttons;
    /// What the level is given; `StartLevel` adds the handlers that fill the fields below.
    Tolvane::SceneCallback scene;
    std::vector<bool> results;
    int shownGold = 0;

private:
    static void RegisterContent();
};
