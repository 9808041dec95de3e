/*
 * Builds small interfaces on one canvas, sends pointer, wheel and text input through the real
 * input queue and checks layout, clicks and pixels. Points are given in canvas units with the
 * origin at the centre and converted to screen pixels on sending. Clicks are noted by name, and
 * events that no element took are counted as the world's, so the two together show where each
 * event went. Layout and input take effect with a frame, which is why frames are run between
 * changes and checks.
 */
#include <gmock/gmock.h>

#include "runtime/input/Input.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/RuntimeTest.hpp"

namespace rt::ui {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class UiTest : public RuntimeTest {
protected:
    UiTest() {
        // This makes the canvas 800 by 600 units, two pixels to a unit.
        GetScreen().Resize({1600, 1200});
        LayOut();
        GetInput().toWorld.Add(kWholeRun, [this](InputEvent&) { ++worldEvents; });
    }

    void Send(Kind kind, Vec2 point) {
        GetInput().Push({.kind = kind, .position = CanvasToScreen().Apply(point)});
        RunFrames();
    }

    void Tap(Vec2 point) {
        // A frame first, so that boxes added or changed just before are laid out, and queued input
        // is handled, before the press looks for its target.
        RunFrames();
        Send(Kind::PointerDown, point);
        Send(Kind::PointerUp, point);
    }

    Button& AddNotingButton(Parent parent, const std::string& name) {
        return AddButton(parent, name).Sized(100).OnClick(kWholeRun, [this, name] { clicks.push_back(name); });
    }

    // Made before the constructor's body runs, so the resize and layout there already include it.
    Canvas& canvas = AddCanvas(SceneRoot(), "Canvas");
    std::vector<std::string> clicks;
    int worldEvents = 0;
};

TEST_F(UiTest, BoxesKeepToTheirAnchorsAndTweensWhenTheScreenChanges) {
    Area& corner = AddArea(canvas, "Corner").Sized(100, 50).At(kTopRight, -10, -20);
    Area& bar = AddArea(canvas, "Bar").FillWidth(30, 10).Height(40).At(kBottom);
    Area& inSafeArea = AddArea(AddSafeBox(canvas, "Safe"), "Menu").Sized(10).At(kLeft);
    EXPECT_EQ(corner.GetCanvasRect(), (Rect{290, 230, 100, 50}));
    EXPECT_EQ(corner.GetNode().GetWorldPosition(), Vec3(340, 255));

    tween::Move(corner.GetNode(), {300, 255}, 0.1f);
    RunSeconds(0.2f);
    GetScreen().Resize({1200, 600});
    GetScreen().safeArea = {150, 0, 1050, 600};
    RunFrames();

    // The tween moved the centre from 340 to 300, which has to be kept as an offset from the
    // anchor: 50 from the right edge instead of 10. The canvas is now 1200 wide, so the box ends
    // at 600 - 50 = 550 and starts at 450.
    EXPECT_EQ(corner.GetCanvasRect(), (Rect{450, 230, 100, 50}));
    EXPECT_EQ(bar.GetCanvasRect(), (Rect{-570, -300, 1160, 40}));
    // The safe area starts 150 pixels in, at one pixel to a unit: -600 + 150.
    EXPECT_NEAR(inSafeArea.GetCanvasRect().x, -450, 0.01f);

    Reparent(corner.GetNode(), bar);
    RunFrames();
    EXPECT_EQ(corner.GetCanvasRect(), (Rect{450, 230, 100, 50}));
}

TEST_F(UiTest, ContainersShareTheirRoomAmongVisibleChildren) {
    Stack& column = AddColumn(canvas, "Column", 10).Width(300).Padded(5);
    Stack& row = AddRow(column, "Row", 10).FillWidth();
    Area& icon = AddArea(row, "Icon").Sized(40, 20).At(kTop);
    AddArea(row, "Hidden").Sized(500).Hidden();
    Area& rest = AddArea(row, "Rest").FillWidth().Height(60);
    Grid& grid = AddGrid(column, "Grid", 2, {50, 30}, {10, 10});
    AddArea(grid, "First").Fill();
    Area& second = AddArea(grid, "Second").Fill();
    Area& third = AddArea(grid, "Third").Fill();
    RunFrames();

    // The height is 5 + 60 + 10 + 70 + 5 = 150: padding, row, gap, two grid lines of 30 with 10
    // between them, padding.
    EXPECT_EQ(column.GetCanvasRect(), (Rect{-150, -75, 300, 150}));
    EXPECT_EQ(icon.GetCanvasRect(), (Rect{-145, 50, 40, 20}));
    // The inner width of 290 less the icon's 40 and one gap of 10 leaves 240. The hidden area
    // takes neither room nor a gap.
    EXPECT_EQ(rest.GetCanvasRect(), (Rect{-95, 10, 240, 60}));
    EXPECT_EQ(second.GetCanvasRect(), (Rect{5, -30, 50, 30}));
    // The last line of the grid is not full, and its only cell is centred.
    EXPECT_EQ(third.GetCanvasRect(), (Rect{-25, -70, 50, 30}));
}

TEST_F(UiTest, TheTopmostElementTakesATapAndTheWorldGetsTheRest) {
    Canvas& above = AddCanvas(SceneRoot(), "Above", 5);
    Button& high = AddNotingButton(above, "High");
    Group& group = above.GetNode().Add<Group>();
    AddNotingButton(AddCanvas(SceneRoot(), "Below", -1), "Low");
    AddNotingButton(canvas, "First");
    Button& second = AddNotingButton(canvas, "Second");
    AddSolid(canvas, "Ornament", kWhite);

    // A group that is wholly transparent still takes taps, so this one reaches High.
    group.alpha = 0;
    Tap({});
    high.interactable = false;
    // A button that is not interactable swallows the tap: neither a click below it nor a world
    // event follows.
    Tap({});
    group.takesTaps = false;
    Tap({});
    second.GetNode().scale = {0.5f, 0.5f};
    // At half scale Second reaches only 25 units from the centre, so a tap at 40 goes to First
    // beneath it. Ornament lies on top but takes no taps.
    Tap({40, 0});
    EXPECT_THAT(clicks, ElementsAre("High", "Second", "First"));
    EXPECT_EQ(worldEvents, 0);

    Tap({200, 0});
    EXPECT_EQ(worldEvents, 2);
}

TEST_F(UiTest, APressStaysWithWhatItLandedOn) {
    Button& button = AddNotingButton(canvas, "Button");
    Send(Kind::PointerDown, {});
    Send(Kind::PointerMove, {200, 0});
    Send(Kind::PointerUp, {200, 0});
    EXPECT_EQ(worldEvents, 0);

    Send(Kind::PointerDown, {200, 0});
    Send(Kind::PointerMove, {});
    Send(Kind::PointerUp, {});
    // A press that began on the world keeps all three of its events there, even over the button,
    // and clicks nothing.
    EXPECT_EQ(worldEvents, 3);

    Send(Kind::PointerDown, {});
    Send(Kind::PointerCancel, {});

    // A cover that comes up under the finger, and a button that goes.
    Send(Kind::PointerDown, {});
    Area& cover = AddArea(canvas, "Cover").Fill().TakingTaps();
    Send(Kind::PointerUp, {});
    cover.SetVisible(false);
    Send(Kind::PointerDown, {});
    button.GetNode().Destroy();
    RunFrames();
    Send(Kind::PointerUp, {});

    EXPECT_THAT(clicks, IsEmpty());
    // The release after the button's end is dropped. It must not reach the world, which saw no
    // press.
    EXPECT_EQ(worldEvents, 3);
}

TEST_F(UiTest, AScrollViewTakesADragFromItsButtonsAndHidesWhatIsOutside) {
    ScrollView& view = AddScrollView(canvas, "View", Axis::Vertical).Sized(100, 200);
    Stack& list = AddColumn(view, "List", 0);
    for (const char* name : {"A", "B", "C", "D"}) AddNotingButton(list, name);
    // C lies here, below the visible part from -100 to 100, and must not be hit.
    Tap({0, -150});
    Tap({0, -50});

    Send(Kind::PointerDown, {0, -50});
    Send(Kind::PointerMove, {0, 50});
    // The finger rests before it lifts, so that no speed is left to carry the list beyond 100.
    RunSeconds(0.5f);
    Send(Kind::PointerUp, {0, 50});
    EXPECT_FLOAT_EQ(view.GetScroll(), 100);
    Tap({0, -50});

    // The wheel brings the list to its end, with D in the lower half. Its position is in pixels,
    // not canvas units.
    GetInput().Push({.kind = Kind::Wheel, .position = GetScreen().size / 2, .wheel = {0, -20}});
    Tap({0, -50});
    view.ScrollTo(list.GetNode().FindChild("A")->Get<Box>());
    Tap({0, 50});
    EXPECT_THAT(clicks, ElementsAre("B", "C", "D", "A"));
}

TEST_F(UiTest, ExclusiveTogglesKeepOneOn) {
    Toggle& left = AddToggle(canvas, "Left").Sized(100).At(-100, 0).Exclusive();
    Toggle& right = AddToggle(canvas, "Right").Sized(100).At(100, 0).Exclusive();
    Area& mark = AddArea(left, "Mark");
    left.Showing(mark).OnChanged(kWholeRun, [this](bool on) { clicks.emplace_back(on ? "on" : "off"); });

    Tap({-100, 0});
    // A second tap on the exclusive toggle that is on neither turns it off nor reports a change.
    Tap({-100, 0});
    EXPECT_TRUE(mark.IsVisible());
    right.SetOn(true);
    EXPECT_FALSE(mark.IsVisible());
    EXPECT_THAT(clicks, ElementsAre("on", "off"));
}

TEST_F(UiTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    TextField& field = AddTextField(canvas, "Name").Sized(200, 40);
    field.maxLength = 4;
    const auto type = [](std::string text) { GetInput().Push({.kind = Kind::Text, .text = std::move(text)}); };
    type("ignored");
    Tap({});
    // The line break is dropped and the limit of four characters leaves "Ж語ệa". Two steps left put
    // the caret behind 語, Backspace removes it and 한 takes its place.
    type("Ж\n語ệabc");
    for (const Key key : {Key::Left, Key::Left, Key::Backspace}) GetInput().Push({.kind = Kind::KeyDown, .key = key});
    type("한");
    Tap({300, 0});
    type("ignored");
    RunFrames();

    EXPECT_EQ(field.GetText(), "Ж한ệa");
    EXPECT_FALSE(GetInput().wantsText);
}

TEST_F(UiTest, LabelsFitTheirRoomAndReportWhenTheyCannot) {
    Stack& row = AddRow(canvas, "Row", 0).Sized(160, 40);
    AddArea(row, "Icon").Sized(40);
    Label& squeezed = AddLabel(row, "Text", "Verstärkung rufen");
    Label& paragraph = AddLabel(canvas, "Paragraph", "one two three four five").Width(60).Wrapping();
    RunFrames();
    // The row of 160 less the icon's 40 leaves 120, and the label shrinks its text to that.
    EXPECT_NEAR(squeezed.GetSize().x, 120, 0.01f);
    EXPECT_THAT(squeezed.FindFlaws(), IsEmpty());
    EXPECT_GE(paragraph.GetSize().y, 4 * 25);

    const auto flawsOf = [this](std::string text) {
        return AddLabel(canvas, "Label", std::move(text)).Sized(100, 20).FindFlaws();
    };
    Label& scripts = AddLabel(canvas, "Scripts", "Бой 戦い 전투 Đấu").Sized(200, 20);
    RunFrames();
    EXPECT_THAT(scripts.FindFlaws(), IsEmpty());
    EXPECT_THAT(flawsOf("Reinforcementreinforcement"), ElementsAre("too small", StartsWith("shrunk to")));
    EXPECT_THAT(flawsOf(std::string(300, 'W')), ElementsAre("cut off", "too small", StartsWith("shrunk to")));
    // Still large enough to read, but far smaller than the labels beside it.
    Label& headline = AddLabel(canvas, "Headline", "Reinforcement", TextStyle{.size = 40}).Sized(100, 50);
    EXPECT_THAT(headline.FindFlaws(), ElementsAre("shrunk to 32%"));
    EXPECT_THAT(flawsOf("no_video"), ElementsAre("raw key"));
    EXPECT_THAT(flawsOf("\U0010FFFD"), ElementsAre("missing glyph"));
}

TEST_F(UiTest, ALabelFollowsTheLanguageUntilItIsGivenAPlainText) {
    Label& label = AddLabel(canvas, "Label").SetText(LocalText([] { return GetLocale(); }));
    SetLocale("de");
    EXPECT_EQ(label.GetText(), "de");
    label.SetText("fixed");
    SetLocale("en");
    EXPECT_EQ(label.GetText(), "fixed");
}

TEST_F(UiTest, DrawsGroupsFillsClipsAndLikenesses) {
    // Pixels are read from the display, so the screen must have its size again.
    GetScreen().Resize({static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});
    AddSolid(canvas, "Back", kBlack);
    Area& outer = AddArea(canvas, "Outer").Sized(100).At(-200, 0).Clipping();
    outer.GetNode().Add<Group>().alpha = 0.5f;
    AddSolid(outer, "Inner", kWhite).Fill(-50).GetNode().Add<Group>().alpha = 0.5f;
    AddSolid(AddArea(canvas, "Dial").Sized(100), "Face", kWhite).Filling(FillDirection::Clockwise, 0.25f);
    Button& hidden = AddNotingButton(canvas, "Hidden").At(200, 0).Hidden();
    AddSolid(hidden, "Face", kWhite);
    AddLikeness(AddCanvas(SceneRoot(), "Front", 1), "Likeness", hidden);
    Tap({200, 0});

    const Snapshot frame = GetDisplay().Capture();
    const auto lightAt = [&frame](Vec2 point) { return frame.At(CanvasToScreen().Apply(point)).r; };
    // Nested groups multiply: 0.5 * 0.5 of white on black.
    EXPECT_NEAR(lightAt({-200, 0}), 0.25f, 0.02f);
    // Inner reaches 100 units from the centre of Outer, so it would cover this point if Outer did
    // not clip at 50.
    EXPECT_EQ(lightAt({-200, 70}), 0);
    // A quarter clockwise from the top lights the upper right quadrant only.
    EXPECT_EQ(lightAt({45, 45}), 1);
    EXPECT_EQ(lightAt({-25, 25}), 0);
    EXPECT_EQ(lightAt({25, -25}), 0);
    EXPECT_EQ(lightAt({200, 0}), 1);
    // The likeness draws the hidden button in front and passes the tap on to it.
    EXPECT_THAT(clicks, ElementsAre("Hidden"));
}

}  // namespace
}  // namespace rt::ui
