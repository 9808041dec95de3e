/*
 * Tries out the small widgets of the battle screen one at a time on a bare canvas, without a
 * level. Each test adds a widget to a node, triggers it and lets time run, then looks at the text,
 * colour, place or visibility that is left. Several stop the clock through timeScale to show that
 * a widget follows game time, and several trigger an effect again while it is still running.
 */
#include "battle/hud/Blinkers.hpp"
#include "battle/hud/BoosterButton.hpp"
#include "battle/hud/BoosterContainer.hpp"
#include "battle/hud/ItemCount.hpp"
#include "battle/hud/TimeCounter.hpp"
#include "runtime/render/Sprite.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

namespace ui = rt::ui;

class HudWidgetsTest : public RuntimeTest {
protected:
    ui::Canvas& canvas = ui::AddCanvas(rt::SceneRoot(), "Canvas");
};

TEST_F(HudWidgetsTest, AnAlarmRunsInGameTimeAndLeavesTheLabelWhereItWas) {
    ui::Label& label = ui::AddLabel(canvas, "Count").At(30, 20);
    auto& count = label.GetNode().Add<SoldierCount>(label);
    count.MaxSoldier = 50;
    count.SetAmount(7);
    RunFrames();
    EXPECT_EQ(label.GetText(), "7 / 50");

    rt::GetClock().timeScale = 0;
    RunFrames();
    // The second alarm comes while the first is running. If it took the shaken state for the
    // resting one, the label would end up in the wrong place or colour.
    count.AlarmFull();
    count.AlarmFull();
    // Game time stands still, so the alarm cannot end however long this runs.
    RunSeconds(1);
    EXPECT_EQ(label.color, ItemCount::kAlarmColor);

    rt::GetClock().timeScale = 1;
    RunSeconds(0.5f);
    EXPECT_EQ(label.color, ItemCount::kRestingColor);
    EXPECT_EQ(label.GetOffset(), (rt::Vec2{30, 20}));
}

TEST_F(HudWidgetsTest, TheClockStartsAtOneSecondAndCarriesIntoMinutes) {
    ui::Label& label = ui::AddLabel(canvas, "Clock");
    label.GetNode().Add<TimeCounter>(label);
    RunFrames();
    EXPECT_EQ(label.GetText(), "00:00:01s");
    // Starting from one second, a minute is full after 59, which leaves two to spare.
    EXPECT_TRUE(RunUntil([&] { return label.GetText() == "00:01:00s"; }, 61));
}

TEST_F(HudWidgetsTest, AFlashIsNotLengthenedByAnotherAndTheNextLastsItsFullTime) {
    ui::Image& image = ui::AddImage(canvas, "Flash").Hidden();
    auto& effect = image.GetNode().Add<BlinkEffect>(image);
    effect.StartBlink(2.4f);
    RunSeconds(0.6f);
    EXPECT_EQ(image.color.a, 0);
    // Must be ignored: the first flash ends at 2.4 seconds and the check comes at 2.6, when a
    // flash prolonged by ten would still show.
    effect.StartBlink(10);
    RunSeconds(2);
    EXPECT_FALSE(image.IsVisible());

    RunSeconds(1);
    effect.StartBlink(2.4f);
    // Just short of 2.4 seconds. Time left over from the first flash would have ended this one
    // early.
    RunSeconds(2.2f);
    EXPECT_TRUE(image.IsVisible());
}

TEST_F(HudWidgetsTest, ATrainingSignBlinksEveryFifthOfASecondOfGameTime) {
    // The blinking image is a child: on the image's own object, the effect would stop with the first blink.
    ui::Image& image = ui::AddImage(canvas, "Training");
    canvas.GetNode().Add<BoosterTrainingEffect>(image);
    RunFrames();
    EXPECT_FALSE(image.IsVisible());
    RunSeconds(0.1f);
    EXPECT_FALSE(image.IsVisible());
    // A quarter of a second in all, past the first change at 0.2. After the pause, another 0.2
    // makes 0.45, past the second change at 0.4.
    RunSeconds(0.15f);
    EXPECT_TRUE(image.IsVisible());

    rt::GetClock().timeScale = 0;
    RunSeconds(1);
    EXPECT_TRUE(image.IsVisible());
    rt::GetClock().timeScale = 1;
    RunSeconds(0.2f);
    EXPECT_FALSE(image.IsVisible());
}

TEST_F(HudWidgetsTest, ABlockSignIgnoresASecondBlockAndComesBackForTheNext) {
    rt::Node& node = rt::SceneRoot().AddChild("Block");
    auto& sprite = node.Add<rt::Sprite>();
    auto& sign = node.Add<BlockUI>(sprite);
    sign.OnBlock();
    RunSeconds(0.3f);
    EXPECT_GT(node.position.y, 1);
    // The sign is still rising. If this call started it afresh, it would still be showing 0.6
    // seconds after the first block.
    sign.OnBlock();
    RunSeconds(0.3f);
    EXPECT_FALSE(sprite.IsEnabled());
    // Colour and place have to be restored at the end, or the next block would begin faded and too
    // high.
    EXPECT_EQ(sprite.color.a, 1);
    EXPECT_EQ(node.position, rt::Vec3{});

    sign.OnBlock();
    EXPECT_TRUE(sprite.IsEnabled());
}

TEST_F(HudWidgetsTest, AnIndicatorShowsEachRunAndAnEffectEndsEarly) {
    auto& indicator = BoosterButton::AddIndicator(canvas, BoosterType::kHealer, 3);
    // The 0 after the 1 is a new run: an indicator hidden at the end of one has to come back for
    // the next.
    for (const float progress : {0.25f, 1.0f, 0.0f}) {
        indicator.SetProcess(progress);
        EXPECT_EQ(indicator.GetNode().IsActive(), progress < 1);
    }
    indicator.m_Effect = canvas.GetNode().AddChild("Effect");
    // The effect ends somewhere between 0.85 and 0.95, before the run itself is over.
    indicator.SetProcess(0.85f);
    EXPECT_TRUE(indicator.m_Effect->IsActive());
    indicator.SetProcess(0.95f);
    EXPECT_FALSE(indicator.m_Effect->IsActive());
}

TEST_F(HudWidgetsTest, EveryBoosterHasASlotOfItsOwn) {
    for (int index = 0; index < 10; ++index) {
        // Going there and back returns the same index only if no two slots share a booster. The
        // valid range is 0 to 9, and the nearest values outside it throw.
        EXPECT_EQ(BoosterContainer::ConvertToIndex(BoosterContainer::ConvertToBoosterType(index)), index);
    }
    EXPECT_THROW(BoosterContainer::ConvertToBoosterType(10), std::out_of_range);
    EXPECT_THROW(BoosterContainer::ConvertToBoosterType(-1), std::out_of_range);
}

}  // namespace
}  // namespace Tolvane
