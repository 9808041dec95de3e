// What is drawn over what on the field, whatever stands where.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/MatchTest.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Ghost.hpp"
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
};

TEST_F(FieldDrawingTest, TheFallenLieBeneathTheLivingWhereverTheyFall) {
    // The swordsman who falls is nearer the viewer than the one who goes on fighting, and lower on the screen.
    Engine::Entity& fallen = Spawn(EntityType::kSword, kEnemy, rt::Vec3(44, 0.2f));
    const Engine::Entity& living = Spawn(EntityType::kSword, kEnemy, rt::Vec3(44, 2.5f));
    RunFrames();
    auto& health = fallen.Get<Engine::Health>();
    health.TakeDamage(health.MaxHealth);
    ASSERT_TRUE(RunUntil([&] { return level->GetNode().FindInTree<Engine::Ghost>() != nullptr; }, 1));

    const auto* corpse = level->GetNode().FindInTree<Engine::Ghost>();
    EXPECT_LT(PlaceOfFigure(corpse->GetNode()), PlaceOfFigure(living.GetNode()));
}

}  // namespace
}  // namespace Tolvane
