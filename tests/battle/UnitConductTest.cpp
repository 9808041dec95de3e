/*
 * Lets both sides spawn units and change orders at random for four minutes while a watchdog looks
 * at the level after each frame and must end without a complaint.
 */
#include "battle/RoleTest.hpp"
#include "campaign/Watchdog.hpp"
#include "engine/manager/IControlManager.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Runtime.hpp"

namespace Tolvane::Engine {
namespace {

using UnitConductTest = RoleTest;

TEST_F(UnitConductTest, UnderCapriciousOrdersNobodyFreezesJittersGlidesOrStrays) {
    // Kinds and orders listed twice are drawn twice as often.
    constexpr std::array kKinds{kMiner, kSword, kSword, kArcher, kSpear, kWizard, kGiant, kHealer, kSpearLegend};
    constexpr std::array kOrders{ControlCommand::kAttack, ControlCommand::kAttack, ControlCommand::kDefense,
                                 ControlCommand::kRetreat};
    // The fixed seed repeats the same sequence of draws, so a failure can be reproduced.
    rt::Random whim(3);
    campaign::Watchdog watchdog(*level);
    constexpr int kFramesPerSecond = 60;
    int frame = 0;
    // Neither statue should fall early, which would end the battle before the four minutes are
    // over.
    level->AllyStatue->Get<Health>().MaxHealth = level->EnemyStatue->Get<Health>().MaxHealth = 1e7f;

    for (int second = 0; second < 240; ++second) {
        for (const FactionType side : {kAlly, kEnemy}) {
            if (second % 4 == 0) Spawn(kKinds[whim.Below(kKinds.size())], side);
            // Each side gets a new order about once in 14 seconds.
            if (whim.Below(14) == 0) level->entityManager->ControlOf(side).Command = kOrders[whim.Below(4)];
        }
        for (const int end = frame + kFramesPerSecond; frame < end;) {
            RunFrames();
            watchdog.Watch(static_cast<float>(++frame) * rt::Runtime::kFrameSeconds);
        }
    }
    EXPECT_EQ(watchdog.GetComplaint(), "");
}

}  // namespace
}  // namespace Tolvane::Engine
