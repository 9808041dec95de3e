// What is drawn over what on the field, whatever stands where.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/MatchTest.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Ghost.hpp"
#include "engine/entities/Statue.hpp"
#include "runtime/render/WorldPass.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane {
namespace {

using FactionType::kEnemy;

class FieldDrawingTest : public MatchTest {
protected:
    FieldDrawingTest() {
        SetPeacefulEnemy();
        StartLevel(5);
    }

    /// The place of `node`'s figure in the order of drawing: the higher, the later it is drawn.
    static std::ptrdiff_t PlaceOfFigure(const rt::Node& node) {
        const rt::Rig* figure = node.FindInTree<rt::Rig>();
        EXPECT_TRUE(figure);
        const std::vector<const rt::Drawable*> order = rt::WorldPass().ListInOrder();
        return std::ranges::find(order, figure) - order.begin();
    }

    /// Kills a swordsman standing at `place` and gives back what he leaves on the ground.
    const rt::Node& FellAt(rt::Vec3 place) {
        const std::vector<Engine::Ghost*> before = level->GetNode().FindAllInTree<Engine::Ghost>();
        Engine::Entity& fallen = Spawn(EntityType::kSword, kEnemy, place);
        RunFrames();
        auto& health = fallen.Get<Engine::Health>();
        health.TakeDamage(health.MaxHealth);
        const auto findNew = [&]() -> Engine::Ghost* {
            for (Engine::Ghost* ghost : level->GetNode().FindAllInTree<Engine::Ghost>()) {
                if (std::ranges::find(before, ghost) == before.end()) return ghost;
            }
            return nullptr;
        };
        EXPECT_TRUE(RunUntil([&] { return findNew() != nullptr; }, 1));
        return findNew()->GetNode();
    }
};

TEST_F(FieldDrawingTest, TheLivingStandOverTheFallenAndTheFallenLieOverWhatTheyLieBefore) {
    // A soldier just behind the one who falls, so close that the body on the ground reaches his feet.
    const Engine::Entity& living = Spawn(EntityType::kSword, kEnemy, rt::Vec3(44, 0.6f));
    const rt::Node& corpse = FellAt(rt::Vec3(44, 0.2f));
    EXPECT_LT(PlaceOfFigure(corpse), PlaceOfFigure(living.GetNode()));

    // One who falls at the foot of the enemy's statue, where attackers stand, lies over its plinth.
    const rt::Node& atTheStatue = FellAt(level->EnemyStatue->GetNode().position + rt::Vec3(-1.5f, -1.5f));
    EXPECT_GT(PlaceOfFigure(atTheStatue), PlaceOfFigure(level->EnemyStatue->GetNode()));
}

}  // namespace
}  // namespace Tolvane
