/*
 * Checks how corner menus are fitted to the screen and how screen lengths are converted. The
 * fixture builds a canvas with two corner boxes and the fitter under test. The tests then change
 * the size, the safe area or the density of the screen and run frames, since the fitters do their
 * work there.
 */
#include "foundation/screen/CornerMenus.hpp"
#include "foundation/screen/ScreenUtils.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Label.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

namespace ui = rt::ui;

class ScreenTest : public RuntimeTest {
protected:
    // Builds the node with a fitter of the wanted kind. The boxes are handed over inside the build
    // function, so they are set before the fitter sees its first frame.
    template <class Fitter>
    Fitter& AddHud() {
        const auto build = [this](rt::Node& node) {
            auto& canvas = node.Add<ui::Canvas>();
            auto& fitter = node.Add<Fitter>();
            fitter.leftMenuTop = left = ui::AddArea(canvas, "Left").Sized(50).At(ui::kTopLeft, 0, -7);
            fitter.rightMenuBottom = right = ui::AddArea(canvas, "Right").Sized(50).At(ui::kBottomRight);
        };
        return rt::SceneRoot().AddChild("Hud", build).template Get<Fitter>();
    }

    rt::Ref<ui::Box> left;
    rt::Ref<ui::Box> right;
};

TEST_F(ScreenTest, CornerMenusFollowTheSafeArea) {
    rt::GetScreen().Resize({2400, 1080});
    int applied = 0;
    AddHud<SafeArea>().EventApplySafeArea.Add([&] { ++applied; });
    // The area leaves 60 pixels free on the left and 2400 - 60 - 2310 = 30 on the right. The menus
    // move inwards by a third of that, 20 and 10, and keep their height.
    rt::GetScreen().safeArea = {60, 0, 2310, 1080};
    RunFrames(3);
    EXPECT_NEAR(left->GetOffset().x, 20, 0.01);
    EXPECT_NEAR(left->GetOffset().y, -7, 0.01);
    EXPECT_NEAR(right->GetOffset().x, -10, 0.01);
    // Three frames have run, but the area is applied only once.
    EXPECT_EQ(applied, 1);
}

TEST_F(ScreenTest, CornerMenusShrinkOnNarrowScreens) {
    AddHud<ScreenArea>();
    // What counts is the shape of the screen: about 1.33 to 1 gives 0.7, 1.6 to 1 gives 0.9 and
    // 2.22 to 1 keeps the full size.
    const std::pair<rt::Vec2, float> cases[] = {{{1280, 960}, 0.7f}, {{1600, 1000}, 0.9f}, {{2400, 1080}, 1}};
    for (const auto& [size, scale] : cases) {
        rt::GetScreen().Resize(size);
        RunFrames();
        EXPECT_EQ(right->GetNode().scale.x, scale);
        // The height of the screen is 600 units at any resolution.
        EXPECT_FLOAT_EQ(ScreenUtils::ConvertUnitToPixels(600), size.y);
        EXPECT_FLOAT_EQ(ScreenUtils::ConvertPixelsToUnit(size.y), 600);
    }
}

TEST_F(ScreenTest, DensityIndependentPixelsNeedAKnownDensity) {
    // The result is pixels * 160 / density, so 320 pixels at 320 dots per inch make 160. A density
    // of 0 means unknown, and the pixels are returned unchanged instead of being divided by zero.
    for (const auto& [density, dp] : {std::pair{320.0f, 160.0f}, {160.0f, 320.0f}, {0.0f, 320.0f}}) {
        rt::GetScreen().dotsPerInch = density;
        EXPECT_EQ(ScreenUtils::ConvertPixelsToDp(320), dp) << density;
    }
}

TEST_F(ScreenTest, AFitterWithoutABoxRemovesItsNode) {
    const rt::Ref<SafeArea> fitter = rt::SceneRoot().AddChild("Stray").Add<SafeArea>();
    RunFrames();
    // The reference turns empty once the node is destroyed together with its fitter.
    EXPECT_FALSE(fitter);
    EXPECT_TRUE(WasLogged("Stray"));
}

TEST_F(ScreenTest, AWordIsAsWideAsItsLettersInTheLabelsFont) {
    auto& label = ui::AddLabel(ui::AddCanvas(rt::SceneRoot(), "Canvas"), "Label");
    label.SetStyle(label.GetStyle().Sized(40));
    EXPECT_EQ(ScreenUtils::GetSizeOfWord(label, ""), 0);
    const float wide = ScreenUtils::GetSizeOfWord(label, "Wave");
    EXPECT_GT(wide, 0);
    float letters = 0;
    for (const char letter : std::string_view("Wave")) letters += ScreenUtils::GetSizeOfWord(label, {&letter, 1});
    // The width is the plain sum of the letters, so spacing that depends on pairs of letters is
    // not part of it.
    EXPECT_NEAR(wide, letters, 0.01);
    label.SetStyle(label.GetStyle().Sized(20));
    EXPECT_NEAR(ScreenUtils::GetSizeOfWord(label, "Wave"), wide / 2, 0.5);
}

}  // namespace
}  // namespace Tolvane
