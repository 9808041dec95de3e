/*
 * Plays one match from start to finish under a scripted player. It launches the game on a
 * temporary save, installs the plan's documents, buys the upgrades, places the level and then runs
 * it frame by frame: the player acts before each step, and the watchdog, the census and the
 * optional film look on after it. The plan's seed and level feed both the battle's chance and the
 * player's. The setup resolves the game's services, so it has to follow the launch.
 */
#include "campaign/Match.hpp"

#include <array>
#include <bit>
#include <stdexcept>

#include "app/Game.hpp"
#include "battle/level/LevelView.hpp"
#include "campaign/Controls.hpp"
#include "campaign/Film.hpp"
#include "campaign/Players.hpp"
#include "campaign/Upgrades.hpp"
#include "campaign/Watchdog.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/level/LevelModeConfig.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/TemporaryFolder.hpp"

using namespace Tolvane;

namespace campaign {
namespace {

/// 2026-03-02 12:00:00 UTC.
constexpr std::int64_t kWallClock = 1'772'452'800'000;
constexpr int kMostLaunchFrames = 3600;

/// Runs the launcher, and leaves an empty stage where a new player's first battle would be.
void Launch(rt::Runtime& runtime) {
    StartGame();
    rt::RegisterScene(SceneNames::kTutorial, [](rt::Node&) {});
    // Steps the game until the tutorial scene is the root. The limit turns a launch that gets
    // stuck into an exception after 3600 frames instead of an endless loop.
    for (int frame = 0; rt::SceneRoot().name != SceneNames::kTutorial; ++frame) {
        if (frame == kMostLaunchFrames) throw std::runtime_error("the game did not start");
        runtime.Step();
    }
    ServiceLocator::Resolve<SceneLoader>().Loading->Hide();
}

LevelView& PlaceLevel(LevelMode mode) {
    const auto& prefabs = ServiceLocator::Resolve<PrefabManager>();
    // Indexed by the enumerator's value, so the order here must follow `LevelMode`. A mode beyond
    // the three makes `at` throw.
    const std::array templates{&prefabs.LevelNormal, &prefabs.LevelDefense, &prefabs.LevelBoss};
    return rt::Instantiate<LevelView>(*templates.at(static_cast<std::size_t>(mode)));
}

std::uint64_t TakeFingerprint(const LevelView& level) {
    std::uint64_t print = 0;
    const auto mix = [&print](float value) {
        // Chains the values: the old print and the new bits seed a generator whose first draw is
        // the next print. The result therefore depends on the order of the entities as well as on
        // the exact bits of each float.
        print = rt::Random(print ^ std::bit_cast<std::uint32_t>(value)).NextBits();
    };
    for (const Engine::Entity* entity : level.entityManager->GetEntities()) {
        mix(entity->GetPosition().x);
        mix(entity->GetPosition().y);
        if (const auto* health = entity->Find<Engine::Health>()) mix(health->GetCurrentHealth());
    }
    return print;
}

}  // namespace

rt::NameList NamesOf(Style) {
    static constexpr std::array<std::string_view, 3> kNames{"idle", "rush", "steady"};
    return kNames;
}

MatchResult PlayMatch(const MatchPlan& plan) {
    // Declared before the runtime that works in it, so that the folder is destroyed after the
    // runtime.
    const TemporaryFolder folder;
    rt::Runtime runtime({.dataFolder = folder.path,
                         .settingsFile = folder.Write("settings.json", "{}"),
                         .seed = plan.seed,
                         .simulatedClock = kWallClock});
    Launch(runtime);
    for (const auto& [key, text] : plan.documents) ServiceLocator::Resolve<ConfigManager>().SetDefaultString(key, text);

    // The level is part of the seed, or a lucky seed would be lucky all through the campaign.
    rt::Random chance(plan.seed * 1000 + plan.level);
    // One draw seeds a generator for the battle alone, so however many numbers the player's habits
    // take from `chance`, the battle's own sequence stays the same.
    rt::SimulationRandom() = rt::Random(chance.NextBits());
    const std::unique_ptr<Player> player = MakePlayer(plan, chance);
    BuyUpgrades(plan.level, player->GetWishes(), plan.skills);

    MatchResult result;
    result.mode = Engine::LevelModeConfig::Load().GetLevelMode(plan.level);
    LevelView& level = PlaceLevel(result.mode);
    level.EventSoldierSpawned.Add(level, [&result, &level](Engine::Soldier& soldier, bool isAlly) {
        if (!isAlly) result.enemiesMet.set(static_cast<std::size_t>(soldier.Type));
        if (isAlly) soldier.onDie.Add(level, [&result](EntityType) { ++result.figures.unitsLost; });
    });
    Controls controls(level, plan.level, result.mode);
    Watchdog watchdog(level);
    Census census(level);
    std::optional<Film> film;
    if (!plan.filmFolder.empty()) film.emplace(plan, level);

    rt::OnPhase(rt::Phase::Update).Add(level, [&level] { level.Step(rt::Runtime::kFrameSeconds); });
    // The time is worked out from the frame count instead of being summed, so rounding errors do
    // not pile up. The player gets the time before the step, and the observers get the time after
    // it.
    for (int frame = 1; !controls.GetVictory().has_value() && result.seconds < kLongestMatchSeconds; ++frame) {
        player->Play(controls, result.seconds);
        runtime.Step();
        result.seconds = static_cast<float>(frame) * rt::Runtime::kFrameSeconds;
        watchdog.Watch(result.seconds);
        census.Watch(result.seconds);
        if (film) film->Shoot(result.seconds);
    }

    // No victory at this point means that the time ran out, and the outcome stays `kUnfinished`.
    if (const std::optional<bool> won = controls.GetVictory()) result.outcome = *won ? Outcome::kWin : Outcome::kLoss;
    result.figures.ownStatue = level.GetLevelManager().GetStatuePercentHealth(FactionType::kAlly);
    result.figures.goldEarned = controls.GetGoldEarned();
    result.lives = census.Close(result.seconds);
    result.fingerprint = TakeFingerprint(level);
    const std::vector<std::string> faults = rt::TakeFaults();
    // A fault from the runtime goes before the watchdog's complaint. Running out of time is
    // reported only if neither has anything to say.
    result.complaint = faults.empty() ? watchdog.GetComplaint() : faults.front();
    if (result.complaint.empty() && result.outcome == Outcome::kUnfinished) result.complaint = "nobody has won";
    return result;
}

}  // namespace campaign
