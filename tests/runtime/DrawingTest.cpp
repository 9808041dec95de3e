/*
 * Draws pictures, text, sprites, particles and trails on a small screen and checks captured
 * pixels, recorded draw calls or frame statistics. Pictures are SVG files that the fixture writes
 * to its folder and loads by path. Interface drawing goes through handlers of onDrawInterface,
 * while world drawing comes from components in the scene, seen by the fixture's camera. Points of
 * a captured frame are counted from the bottom left. The rasterised count of a frame tells whether
 * earlier work was reused, so the order of the Present and Capture calls matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "runtime/core/Assets.hpp"
#include "runtime/render/Batcher.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/ParticleEmitter.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/render/Sprite.hpp"
#include "runtime/render/Svg.hpp"
#include "runtime/render/Trail.hpp"
#include "runtime/render/WorldText.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using rt::Color;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr rt::Vec2 kMiddle{200, 150};

// Sums the differences of the three channels, which leaves room for rounding: a half stored in 8
// bits as 128 / 255 is off by about 0.002. Alpha is not compared.
MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.05f;
}

/// A 400 x 300 screen on which a world unit is 100 pixels.
class DrawingTest : public RuntimeTest {
protected:
    DrawingTest() {
        rt::GetScreen().Resize(kMiddle * 2);
        // The camera stays at the origin, so the world's origin shows at kMiddle. A half height of
        // 1.5 puts 3 units on 300 pixels.
        rt::SceneRoot().AddChild("Camera").Add<rt::Camera>().halfHeight = 1.5f;
    }

    std::string WriteSvg(const std::string& name, std::string_view text) const {
        folder.Write(name + ".svg", text);
        // The path is returned without its extension, which is how pictures are named when loaded.
        return folder.path + "/" + name;
    }

    // A white square of 40 x 40. The attributes go into the svg element, and the shapes lie on top
    // of the white because they come after it.
    rt::Picture Square(const std::string& name, std::string_view attributes = "", std::string_view shapes = "") const {
        return WriteSvg(name, fmt::format(R"(<svg width="40" height="40" viewBox="0 0 40 40" {}>
                                             <rect width="40" height="40" fill="#ffffff"/>{}</svg>)",
                                          attributes, shapes));
    }

    rt::Sprite& AddSprite(rt::Node& parent, rt::Vec3 position, Color color) {
        rt::Node& node = parent.AddChild("Sprite");
        node.position = position;
        // On a white picture the tint shows as exactly the given colour.
        auto& sprite = node.Add<rt::Sprite>(white);
        sprite.color = color;
        return sprite;
    }

    static rt::Snapshot Paint(std::function<void(rt::Painter&)> paint) {
        // The handler is added under this object, which therefore has to live until Capture has
        // called it.
        const rt::Object painting;
        rt::GetDisplay().onDrawInterface.Add(painting, std::move(paint));
        return rt::GetDisplay().Capture();
    }

    static Color ColorInMiddle() { return rt::GetDisplay().Capture().At(kMiddle); }

    // Initialised after the base class, whose folder Square writes to, and before the
    // constructor's body runs.
    const rt::Picture white = Square("white");
};

TEST_F(DrawingTest, ReadsMeasuresAndNamesTheFaultOfABrokenPicture) {
    // The pivot is given from the top left and the bounds from the bottom left, relative to the
    // pivot: the left edge is at -10 and the bottom at -(40 - 30) = -10. The stroke-width must not
    // be taken for the width.
    const rt::Picture picture = Square("measured", R"(stroke-width="3" data-pivot="10 30" data-slice="1 2 3 4")");
    EXPECT_EQ(picture.GetBounds(), (rt::Rect{-10, -10, 40, 40}));
    EXPECT_EQ(picture.GetBorders(), (rt::Borders{1, 2, 3, 4}));

    // Each message has to name the file and the part at fault. In the last case the borders of 3
    // and 3 do not fit into a side of 4.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "no <svg>"},
        {R"(<svg width="4" height="4" viewBox="0 0 4 4"><path d="M0)", "never closed"},
        {R"(<svg width="4" viewBox="0 0 4 4"></svg>)", "height"},
        {R"(<svg width="100%" height="4" viewBox="0 0 4 4"></svg>)", "width"},
        {R"(<svg width="4" height="4" viewBox="0 0 4 4" data-slice="3 0 3 0"></svg>)", "data-slice"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { return rt::Picture(WriteSvg("broken", text)); },
                    testing::ThrowsMessage<rt::DataError>(testing::AllOf(HasSubstr("broken.svg"), HasSubstr(place))));
    }
}

TEST_F(DrawingTest, PicturesStandUprightAndStaySharpWhenEnlarged) {
    // The red quarter is the top left one. Enlarged four times around kMiddle, its corner lies at
    // the middle of the screen, so the points checked are within 2 pixels of an edge, where a
    // stretched bitmap would show mixed colours.
    const rt::Picture marked = Square("marked", "", R"(<rect width="20" height="20" fill="#ff0000"/>)");
    const auto frame =
        Paint([&](rt::Painter& painter) { painter.Draw(rt::Affine::Place(kMiddle, 0, {4, 4}), marked); });
    EXPECT_THAT(frame.At({198, 151}), Looks(kRed));
    EXPECT_THAT(frame.At({201, 151}), Looks(rt::kWhite));
    EXPECT_THAT(frame.At({198, 148}), Looks(rt::kWhite));
}

TEST_F(DrawingTest, ALargePictureIsRasterisedWholeRowForRow) {
    // Stripes of 64 rows at twice the picture's size, across the bands that a large picture is rasterised in.
    constexpr std::array kStripes{kRed, kGreen, kBlue, rt::kWhite, kRed, kBlue, kGreen, rt::kWhite, kBlue, kRed};
    std::string shapes;
    for (std::size_t stripe = 0; stripe < kStripes.size(); ++stripe) {
        const Color& color = kStripes[stripe];
        shapes += fmt::format(R"(<rect y="{}" width="100" height="32" fill="#{:02x}{:02x}{:02x}"/>)", 32 * stripe,
                              static_cast<int>(color.r * 255), static_cast<int>(color.g * 255),
                              static_cast<int>(color.b * 255));
    }
    WriteSvg("striped", fmt::format(R"(<svg width="100" height="320" viewBox="0 0 100 320">{}</svg>)", shapes));
    // Doubling 100 x 320 makes each stripe of 32 units 64 rows high, and the ten stripes fill all
    // 640 rows.
    const rt::SdlPtr<SDL_Surface> surface = rt::Svg(folder.path + "/striped").Rasterise(200, 640);
    ASSERT_EQ(surface->h, 640);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are pitch bytes apart, which may be more than the width needs. The sample is taken
        // at column 100, with 4 bytes to a pixel.
        const auto* pixel = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + 100 * 4;
        const Color& expected = kStripes[static_cast<std::size_t>(row / 64)];
        ASSERT_THAT(Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]), Looks(expected)) << "row " << row;
        // Rows left out between two bands would show as transparent.
        ASSERT_EQ(pixel[3], 255) << "row " << row;
    }
}

TEST_F(DrawingTest, OnlyThePartOfAPictureThatShowsIsFilled) {
    const rt::Picture corner = WriteSvg(
        "corner",
        R"(<svg width="40" height="40" viewBox="0 0 40 40"><rect width="10" height="10" fill="#ffffff"/></svg>)");
    const rt::Object painting;
    rt::GetDisplay().onDrawInterface.Add(
        painting, [&](rt::Painter& painter) { painter.Draw({}, corner, rt::Rect{0, 0, 400, 300}, kRed); });
    const std::vector<rt::DrawCall> calls = rt::GetDisplay().Record();
    ASSERT_EQ(calls.size(), 1);
    // Vertices are counted from the top. The filled part is 10 of 40 units, so it ends at 400 / 4
    // = 100 and 300 / 4 = 75, and one pixel of the picture covers 10 x 7.5 on the screen.
    for (const SDL_Vertex& vertex : calls.front().vertices) {
        // The top left quarter, and one clear pixel of the rasterised picture to spare on each side.
        EXPECT_LE(vertex.position.x, 100 + 10);
        EXPECT_LE(vertex.position.y, 75 + 7.5f);
    }
    const auto frame = rt::GetDisplay().Capture();
    // Height 260 is 40 below the top edge and so inside the filled quarter; the second point is to
    // the right of it.
    EXPECT_THAT(frame.At({50, 260}), Looks(kRed));
    EXPECT_THAT(frame.At({150, 260}), Looks(rt::kBlack));
}

TEST_F(DrawingTest, SlicedPicturesKeepTheirBorders) {
    // Each border of 12 holds 8 of white and 4 of blue. Drawn unscaled, white ends 8 pixels from
    // the edge, so 5 is white and 10 is blue; at the top, 289 is 11 from the edge and 294 is 6.
    // Stretching the whole picture would make the white 80 pixels wide at the sides.
    const rt::Picture framed =
        Square("framed", R"(data-slice="12 12 12 12")", R"(<rect x="8" y="8" width="24" height="24" fill="#0000ff"/>)");
    const auto frame = Paint([&](rt::Painter& painter) { painter.DrawSliced({}, framed, {0, 0, 400, 300}); });
    EXPECT_THAT(frame.At({5, 150}), Looks(rt::kWhite));
    EXPECT_THAT(frame.At({10, 150}), Looks(kBlue));
    EXPECT_THAT(frame.At({200, 289}), Looks(kBlue));
    EXPECT_THAT(frame.At({200, 294}), Looks(rt::kWhite));
}

TEST_F(DrawingTest, ClipsNestAndColoursBlend) {
    const auto frame = Paint([](rt::Painter& painter) {
        const rt::Rect all{0, 0, 400, 300};
        painter.Fill({}, all, kRed);
        painter.PushClip({}, {0, 0, 200, 100});
        // The two clips leave their common part, x from 100 to 200 and y from 0 to 100. The three
        // outside points each miss one or both of them.
        painter.PushClip({}, {100, 0, 300, 300});
        painter.Fill({}, all, kGreen, rt::Blend::Additive);
        painter.PopClip();
        painter.PopClip();
        // Half of blue over the red fill gives {0.5, 0, 0.5}. Both clips must be popped by now, or
        // this strip at the top would be cut away.
        painter.opacity = 0.5f;
        painter.Fill({}, {0, 200, 400, 100}, kBlue);
    });
    EXPECT_THAT(frame.At({150, 50}), Looks(Color{1, 1, 0}));
    for (const rt::Vec2 outside : {rt::Vec2{50, 50}, {250, 50}, {150, 150}})
        EXPECT_THAT(frame.At(outside), Looks(kRed));
    EXPECT_THAT(frame.At({150, 250}), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, TextSitsInsideItsOutline) {
    const rt::TextLayout bar("I", {.size = 100});
    const auto frame =
        Paint([&](rt::Painter& painter) { painter.DrawText({}, bar, kMiddle - bar.GetSize() / 2, {kGreen, kRed, 6}); });
    for (const rt::Vec2 way : {rt::Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int outlinePixels = 0;
        // Walks outwards a pixel at a time and counts the red ones. Neither the green letter nor
        // the black background has any red, so the count is the width of the outline on that side.
        for (float step = 0; step < 60; ++step) outlinePixels += frame.At(kMiddle + way * step).r > 0.5f;
        EXPECT_NEAR(outlinePixels, 6, 1) << way.x << " " << way.y;
    }
    EXPECT_THAT(frame.At(kMiddle), Looks(kGreen));
}

TEST_F(DrawingTest, WorldSortsByLayerThenHeightAndGroupsAsOne) {
    // Both sprites cover the middle. In the same layer the lower one is drawn in front, as
    // something nearer to the viewer; a higher layer outweighs that.
    rt::Sprite& near = AddSprite(rt::SceneRoot(), {0, -0.1f}, kRed);
    rt::Sprite& far = AddSprite(rt::SceneRoot(), {0, 0.1f}, kGreen);
    EXPECT_THAT(ColorInMiddle(), Looks(kRed));
    far.layer = 1;
    EXPECT_THAT(ColorInMiddle(), Looks(kGreen));
    far.SetEnabled(false);

    rt::Node& figure = rt::SceneRoot().AddChild("Figure");
    figure.position.y = -1;
    // The sprite ends up at height -1 + 1 = 0, above the red one at -0.1 and so behind it. As a
    // group the figure is sorted by its own height of -1, which brings the blue to the front.
    AddSprite(figure, {0, 1}, kBlue);
    EXPECT_THAT(ColorInMiddle(), Looks(kRed));
    figure.Add<rt::DrawGroup>();
    EXPECT_THAT(ColorInMiddle(), Looks(kBlue));

    figure.SetActive(false);
    near.GetNode().SetActive(false);
    EXPECT_THAT(ColorInMiddle(), Looks(rt::kBlack));
}

TEST_F(DrawingTest, MixedDrawablesShareOneCallAndAreRasterisedOnce) {
    for (int index = 0; index < 100; ++index) {
        rt::Node& unit = rt::SceneRoot().AddChild("Unit");
        unit.position = {static_cast<float>(index % 10) / 5 - 1, static_cast<float>(index) / 50 - 1};
        // Every unit gets a picture of its own, so sharing one call cannot come from drawing the
        // same picture repeatedly.
        unit.Add<rt::Sprite>(Square(fmt::format("piece{}", index)));
        unit.Add<rt::WorldText>().text = std::to_string(index);
    }
    EXPECT_GT(rt::GetDisplay().Present().rasterised, 100);
    const rt::FrameStats second = rt::GetDisplay().Present();
    // Sprites and texts alternate in depth, yet need no change of texture between them, and
    // nothing is rasterised anew.
    EXPECT_EQ(second.drawCalls, 1);
    EXPECT_EQ(second.rasterised, 0);
}

TEST_F(DrawingTest, ANewSceneFreesTheLargePicturesOfTheInterfaceButNotItsPages) {
    const rt::Picture backdrop = WriteSvg("backdrop", R"(<svg width="400" height="300" viewBox="0 0 400 300">
                                                         <rect width="400" height="300" fill="#ff0000"/></svg>)");
    const rt::Object painting;
    rt::GetDisplay().onDrawInterface.Add(painting, [&](rt::Painter& painter) {
        // Large enough to be kept apart from the pages that small pictures such as white share.
        painter.Draw({}, backdrop, rt::Rect{-200, -150, 800, 600});
        painter.Draw(rt::Affine::Place(kMiddle, 0, {1, 1}), white);
    });
    EXPECT_EQ(rt::GetDisplay().Present().rasterised, 2);
    EXPECT_EQ(rt::GetDisplay().Present().rasterised, 0);

    rt::RegisterScene("Next", [](rt::Node&) {});
    rt::LoadScene("Next");
    RunFrames();
    // The handler still draws both pictures. The one rasterised again is the backdrop; white is
    // still on its page.
    EXPECT_EQ(rt::GetDisplay().Present().rasterised, 1);
    EXPECT_THAT(rt::GetDisplay().Capture().At({20, 20}), Looks(kRed));
}

TEST_F(DrawingTest, APictureForTheInterfaceIsPreparedAtTheScaleItIsDrawnAt) {
    const rt::Picture backdrop = WriteSvg("prepared", R"(<svg width="400" height="400" viewBox="0 0 400 400">
                                                         <rect width="400" height="200" fill="#ff0000"/></svg>)");
    // 0.5 pixels to a layout unit: drawn over 800 x 600 layout units, it covers the screen.
    rt::GetDisplay().Present();
    // At 0.5 pixels to a unit, 800 units make the 400 pixels that the picture is drawn at below.
    rt::GetDisplay().PrepareForInterface(backdrop, {800, 800});
    rt::GetDisplay().Present();
    std::this_thread::sleep_for(std::chrono::seconds(1));  // Far longer than it takes.
    rt::GetDisplay().Present();

    const rt::Object painting;
    rt::GetDisplay().onDrawInterface.Add(
        painting, [&](rt::Painter& painter) { painter.Draw({}, backdrop, rt::Rect{0, 0, 400, 400}); });
    // Nothing is left to do in the frame that first shows the picture, because it was prepared at
    // the same size.
    EXPECT_EQ(rt::GetDisplay().Present().rasterised, 0);
    // The picture reaches up to 400, beyond the screen's 300. Its red upper half begins at 200, so
    // 280 is red.
    EXPECT_THAT(rt::GetDisplay().Capture().At({200, 280}), Looks(kRed));
}

TEST_F(DrawingTest, FollowsANewScreenSize) {
    AddSprite(rt::SceneRoot(), {}, kRed);
    rt::GetDisplay().Present();
    // A unit now has 600 / 3 = 200 pixels. The sprite is 0.4 units wide, so its right edge moves
    // to 400 + 40 = 440, between the two points checked.
    rt::GetScreen().Resize({800, 600});
    const auto frame = rt::GetDisplay().Capture();
    EXPECT_THAT(frame.At({438, 300}), Looks(kRed));
    EXPECT_THAT(frame.At({442, 300}), Looks(rt::kBlack));
}

TEST_F(DrawingTest, ParticlesFlowPrewarmAndEnd) {
    rt::Ref<rt::Node> node = rt::SceneRoot().AddChild("Effect");
    // At 20 particles a second that live for 1 second, 20 are alive once the flow is steady.
    // Prewarming reaches that number at once.
    auto& emitter = node->Add<rt::ParticleEmitter>(rt::ParticleStyle{.picture = white, .rate = 20, .lifetime = {1}});
    emitter.prewarm = true;
    emitter.destroyWhenDone = true;
    RunFrames(2);
    emitter.Play();
    EXPECT_NEAR(emitter.GetParticleCount(), 20, 1);

    node->position.x = 1;
    EXPECT_THAT(ColorInMiddle(), Looks(rt::kWhite)) << "Particles stay where they were released";

    emitter.Stop();
    // No new ones follow, so after half a lifetime half of them are left. At 1.1 seconds the last
    // has gone, and the node with it, which empties the reference.
    RunSeconds(0.5f);
    EXPECT_NEAR(emitter.GetParticleCount(), 10, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(node);
}

TEST_F(DrawingTest, TrailMarksTheWayUntilItIsSwitchedOff) {
    rt::Node& arrow = rt::SceneRoot().AddChild("Arrow");
    auto& trail = arrow.Add<rt::Trail>();
    trail.width = 20;
    // Each frame adds a place to the trail, and the way between them crosses the middle of the
    // screen.
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        arrow.position.x = x;
        RunFrames();
    }
    EXPECT_GT(ColorInMiddle().r, 0.5f);

    // Switching off has to forget the places passed; otherwise the old trail would show again.
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    EXPECT_THAT(ColorInMiddle(), Looks(rt::kBlack));
}

}  // namespace
