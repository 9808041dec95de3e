/*
 * Checks the drawing order around a statue's name by placing one figure just below the statue's
 * feet and one just above, then comparing places in the world pass's list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "duel/match/LevelViewPvp.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/entities/Statue.hpp"
#include "runtime/render/Sprite.hpp"
#include "runtime/render/WorldPass.hpp"
#include "runtime/render/WorldText.hpp"
#include "support/GameTest.hpp"

namespace Tolvane {
namespace {

class DuelLevelTest : public GameTest {
protected:
    DuelLevelTest() {
        StartServices();
        view = rt::Instantiate<LevelViewPvp>(LevelViewPvp::GetTemplate(), &rt::SceneRoot());
        RunFrames();
    }

    /// Something drawn as a figure, whose feet are at `place` in the world.
    rt::Drawable& AddFigureAt(rt::Vec3 place) const {
        rt::Node& node = view->GetNode().AddChild("Figure");
        node.SetWorldPosition(place);
        return node.Add<rt::Sprite>("Textures/Figures/shadow");
    }

    rt::Ref<LevelViewPvp> view;
};

TEST_F(DuelLevelTest, ASoldierBeforeAStatueIsDrawnOverItsNameAndOneBehindItIsHidden) {
    // A step before the statue's feet, and a step behind them, as drawn.
    constexpr rt::Vec3 kStep{0, 0.1f};
    const rt::Node& body = *view->AllyStatue->Get<Engine::HasBody>().Body;
    const auto* name = body.FindInTree<rt::WorldText>();
    ASSERT_TRUE(name);
    // A smaller y is nearer to the viewer: with the feet at y = 2, this figure stands at 1.9 and
    // the one behind at 2.1.
    const rt::Drawable& before = AddFigureAt(body.GetWorldPosition() - kStep);
    const rt::Drawable& behind = AddFigureAt(body.GetWorldPosition() + kStep);
    RunFrames();

    const std::vector<const rt::Drawable*> order = rt::WorldPass().ListInOrder();
    // The place is the index in drawing order, so a smaller one is drawn earlier and covered by
    // what follows. A drawable that is not in the list gets the list's size.
    const auto placeOf = [&](const rt::Drawable* drawable) {
        return std::ranges::find(order, drawable) - order.begin();
    };
    EXPECT_LT(placeOf(name), placeOf(&before));
    EXPECT_LT(placeOf(&behind), placeOf(name));
}

}  // namespace
}  // namespace Tolvane
