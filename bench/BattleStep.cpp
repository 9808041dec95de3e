// A whole undrawn frame of a battle, with its rigs and tweens, for one or more melees of 100 units.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

#include "Melee.hpp"
#include "app/Game.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "battle/level/LevelTemplates.hpp"
#include "battle/level/LevelView.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Wizard.hpp"
#include "engine/ui/DamageTextPool.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/TemporaryFolder.hpp"

namespace Tolvane {
namespace {

constexpr int kUnitsInMelee = bench::kMeleeUnits;
/// Across the field, so that no melee sees another.
constexpr float kMeleeSpacing = 30;
constexpr int kWarmUpSteps = 300;
constexpr int kLongestStartUp = 1800;

/// A level without a commander, on which both sides attack and nobody dies.
class EndlessBattle {
public:
    explicit EndlessBattle(int melees) {
        OpenEmptyScene();
        rt::SceneRoot().AddChild("DamageTexts").Add<Engine::DamageTextPool>();
        level_ =
            rt::SceneRoot()
                .AddChild("Level", [](rt::Node& node) { BuildBattlefield(node.Add<LevelView>(), LevelMode::kDual); })
                .Get<LevelView>();
        level_->Initialize(1, LevelMode::kDual, {}, nullptr, {}, {});
        rt::OnPhase(rt::Phase::Update).Add(*level_, [this] { level_->Step(Engine::kStepSeconds); });

        for (int melee = 0; melee < melees; ++melee) {
            const rt::Vec2 center = LevelGeometry::kCenter + rt::Vec2{0, kMeleeSpacing * static_cast<float>(melee)};
            Deploy(FactionType::kAlly, center - rt::Vec2{2, 0});
            Deploy(FactionType::kEnemy, center + rt::Vec2{2, 0});
        }
        level_->Attack();
        level_->EnemyAttack();
    }

    void Step() { runtime_.Step(); }

    int blows = 0;

private:
    /// Starts the real game, and leads its new player into an empty scene instead of the tutorial.
    void OpenEmptyScene() {
        StartGame();
        rt::RegisterScene(SceneNames::kTutorial, [](rt::Node&) {});
        for (int step = 0; rt::SceneRoot().name != SceneNames::kTutorial; ++step) {
            if (step == kLongestStartUp) throw std::runtime_error("The game did not start");
            Step();
        }
    }

    void Deploy(FactionType side, rt::Vec2 center) {
        for (const auto& [type, count] : bench::kArmy) {
            for (int made = 0; made < count; ++made) {
                const rt::Vec2 spread{random_.Between(-2, 2), random_.Between(-2, 2)};
                Engine::Entity& unit = *level_->CreateNewEntity(type, side, "", center + spread, false);
                auto& health = unit.Get<Engine::Health>();
                health.MaxHealth = 1e9f;
                health.onTakeDame.Add([this] { ++blows; });
                if (auto* wizard = unit.Find<Engine::Wizard>()) wizard->MaxMinion = 0;
            }
        }
    }

    TemporaryFolder folder_;
    rt::Runtime runtime_{{.dataFolder = folder_.path + "/data",
                          .settingsFile = folder_.Write("settings.json", "{}"),
                          .seed = 1,
                          .simulatedClock = 0}};
    rt::Random random_{1};
    rt::Ref<LevelView> level_;
};

void BattleStep(benchmark::State& state) {
    rt::log::SetLevel(rt::log::Level::Warning);
    EndlessBattle battle(static_cast<int>(state.range(0)) / kUnitsInMelee);
    for (int step = 0; step < kWarmUpSteps; ++step) battle.Step();

    battle.blows = 0;
    for ([[maybe_unused]] auto step : state) battle.Step();

    // Shows that what was timed is a fight.
    state.counters["blows/step"] = benchmark::Counter(battle.blows, benchmark::Counter::kAvgIterations);
    if (!rt::TakeFaults().empty()) state.SkipWithError("An exception escaped during the battle");
}

// Always the same minute of battle, so that runs and sizes compare.
BENCHMARK(BattleStep)
    ->Arg(kUnitsInMelee)
    ->Arg(std::int64_t{2} * kUnitsInMelee)
    ->Arg(std::int64_t{4} * kUnitsInMelee)
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tolvane
