/*
 * Brings a running game into a fixed battle by waiting, frame by frame, for each screen to be
 * ready. The level is set before its scene loads, and the opening notice must be gone before units
 * are placed. Both armies are then scattered from one seeded generator and told to attack.
 */
#include "Melee.hpp"

#include "battle/screen/LevelScene.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Wizard.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/match/DialogBeginGame.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane::bench {
namespace {

/// A dual level past the lessons.
constexpr int kLevel = 10;
/// In front of the player's statue, where the camera looks when the match begins.
constexpr rt::Vec2 kMeleeCenter{22, 2};
/// Longer than the notice's fade-in, before which it ignores taps.
constexpr float kNoticeSeconds = 0.5f;

// Scatters one `kArmy`, 50 units, up to 2 from `center` on both axes. With centres at x = 20 and
// 24, the sides meet at 22.
void Deploy(LevelView& level, FactionType side, rt::Vec2 center, rt::Random& random) {
    for (const auto& [type, count] : kArmy) {
        for (int made = 0; made < count; ++made) {
            const rt::Vec2 spread{random.Between(-2, 2), random.Between(-2, 2)};
            Engine::Entity& unit = *level.CreateNewEntity(type, side, "", center + spread, false);
            unit.Get<Engine::Health>().MaxHealth = 1e9f;
            if (auto* wizard = unit.Find<Engine::Wizard>()) wizard->MaxMinion = 0;
        }
    }
}

}  // namespace

// Takes the name by value, so that the coroutine owns it while suspended.
rt::Task<> UntilScene(std::string name) {
    while (rt::SceneRoot().name != name) co_await rt::NextFrame();
}

rt::Task<> OpenMelee() {
    ServiceLocator::Resolve<LevelStoreManager>().Setlevel(kLevel);
    rt::LoadScene(SceneNames::kLevel);
    co_await UntilScene(SceneNames::kLevel);

    while (!rt::FindInScenes<DialogBeginGame>()) co_await rt::NextFrame();
    co_await rt::Wait(kNoticeSeconds, rt::TimeBase::Unscaled);
    rt::FindInScenes<DialogBeginGame>()->OnClickOutSide();
    while (rt::FindInScenes<DialogBeginGame>()) co_await rt::NextFrame();

    // Nothing below suspends, so both sides are complete and attacking before another frame runs.
    LevelView& level = *LevelScene::Instance()->levelView;
    rt::Random random(1);
    Deploy(level, FactionType::kAlly, kMeleeCenter - rt::Vec2{2, 0}, random);
    Deploy(level, FactionType::kEnemy, kMeleeCenter + rt::Vec2{2, 0}, random);
    level.Attack();
    level.EnemyAttack();
}

}  // namespace Tolvane::bench
