#include <fmt/core.h>

#include "battle/RoleTest.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/IControlManager.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {
namespace {

/// Watches one unit for what a player would call a bug.
class Watchdog final : public rt::Component {
public:
    void OnUpdate() override {
        const Entity& unit = GetNode().Get<Entity>();
        if (!unit.IsAlive || complained_) return;
        if (const char* complaint = FindComplaint(unit)) {
            complained_ = true;
            ADD_FAILURE() << fmt::format("{:.2f} s: {} at ({:.1f}, {:.1f}) {} in {}\n{}", rt::GetClock().Elapsed(),
                                         GetNode().name, unit.GetPosition().x, unit.GetPosition().y, complaint,
                                         rt::EnumName(unit.Get<RigAnimation>().GetCurrentAnimation()),
                                         unit.Get<rt::BehaviorTree>().DescribeState());
        }
    }

private:
    const char* FindComplaint(const Entity& unit) {
        using enum ActionAnimation;
        const auto& move = unit.Get<Move>();
        const ActionAnimation animation = unit.Get<RigAnimation>().GetCurrentAnimation();
        const bool isResting = animation == kIdle || animation == kIdle2 || animation == kNone;
        const bool isInGait = animation == kRun || animation == kRunning || animation == kWalk || animation == kGoOut ||
                              animation == kGoBack;
        const float delta = rt::GetClock().Delta();
        const auto count = [delta](float& seconds, bool holds) { return seconds = holds ? seconds + delta : 0; };

        const rt::Vec2 fromCenter = unit.GetPosition().XY() - LevelGeometry::kCenter;
        const float halfLength = LevelGeometry::kCenter.x - LevelGeometry::kRearArea.x;
        if (std::abs(fromCenter.x) > halfLength || std::abs(fromCenter.y) > 5) return "has left the field";
        if (count(gliding_, !move.IsStanding() && isResting) > 0.7f) return "glides";
        if (count(treading_, move.IsStanding() && isInGait) > 0.7f) return "walks on the spot";
        if (count(idling_, move.IsStanding() && isResting && HasSomewhereToBe(unit)) > 6) return "is frozen";

        turns_ = std::max(turns_ - 3 * delta, 0.0f);
        if (std::exchange(facedForward_, move.IsFaceToForward()) != facedForward_) ++turns_;
        return turns_ > 5 ? "jitters" : nullptr;
    }

    static bool HasSomewhereToBe(const Entity& unit) {
        switch (unit.EntityManager->ControlOf(unit.Get<FactionComponent>().GetFaction()).Command) {
            case ControlCommand::kRetreat:
                return unit.Type != EntityType::kArcherTower && !unit.Get<FactionComponent>().InRearArea;
            case ControlCommand::kDefense:
                return unit.Find<Soldier>() && unit.Get<Move>().IsOffSlot(unit.Get<Soldier>().DefensePosition.XY());
            case ControlCommand::kAttack:
                return unit.Type != EntityType::kArcherTower && unit.Type != EntityType::kHealer;
        }
        return false;
    }

    float gliding_ = 0;
    float treading_ = 0;
    float idling_ = 0;
    float turns_ = 0;
    bool facedForward_ = true;
    bool complained_ = false;
};

using UnitConductTest = RoleTest;

TEST_F(UnitConductTest, UnderCapriciousOrdersNobodyFreezesJittersGlidesOrStrays) {
    constexpr std::array kKinds{kMiner, kSword, kSword, kArcher, kSpear, kWizard, kGiant, kHealer, kSpearLegend};
    constexpr std::array kOrders{ControlCommand::kAttack, ControlCommand::kAttack, ControlCommand::kDefense,
                                 ControlCommand::kRetreat};
    rt::Random whim(3);
    level->AllyStatue->Get<Health>().MaxHealth = level->EnemyStatue->Get<Health>().MaxHealth = 1e7f;

    for (int second = 0; second < 240; ++second) {
        for (const FactionType side : {kAlly, kEnemy}) {
            if (second % 4 == 0) Spawn(kKinds[whim.Below(kKinds.size())], side);
            if (whim.Below(14) == 0) level->entityManager->ControlOf(side).Command = kOrders[whim.Below(4)];
        }
        for (const Entity* entity : level->entityManager->GetEntities()) {
            if (entity->Find<Whereabouts>() && !entity->Find<Watchdog>()) entity->GetNode().Add<Watchdog>();
        }
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace Tolvane::Engine
