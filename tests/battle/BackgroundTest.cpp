/*
 * Builds battlefield scenery in front of a camera and checks that it leaves no gaps, that its
 * layers move at different rates, that the two sides' standards can change places and that bad
 * scenery text is refused with a useful message. Load makes the camera and the layers' parents,
 * and ScrollTo then moves the camera and runs a frame so that the layers follow. Gaps are found by
 * comparing two captures that differ only in the colour behind the scenery.
 */
#include <fmt/core.h>

#include "battle/scenery/Backgrounds.hpp"
#include "battle/scenery/SceneryLayer.hpp"
#include "battle/scenery/SceneryReader.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/scene/Template.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

/// Not the world's origin, as in a battle.
constexpr rt::Vec2 kCameraStart{3, 11};
constexpr rt::Vec2 kLongestScroll{46, 46 * 0.46630767f};

/// The software renderer drops single pixels along the seams between triangles; a real gap is a run of them side by
/// side.
constexpr int kStrayPixels = 20;

class BackgroundTest : public RuntimeTest {
protected:
    // Leaves the camera's node where it was created, not at kCameraStart, so a test has to call
    // ScrollTo before it captures or measures anything. The half height of 6 makes the view 12
    // units high, and 28 wide in a window of 630 by 270.
    void Load(int index) {
        RegisterBackgrounds();
        camera = rt::Instantiate<rt::Camera>({"Camera", [](rt::Node& node) { node.Add<rt::Camera>().halfHeight = 6; }});
        parents =
            AddBackgroundParents(rt::Instantiate({"Background", [](rt::Node& node) { node.position = kCameraStart; }}));
        InstantiateBackground(parents, index);
    }

    void ScrollTo(float share) {
        // A share of 0 is the start and 1 the far end: 0.5 puts the camera at (3 + 23, 11 +
        // 10.73), about (26, 21.73).
        camera->GetNode().position = kCameraStart + kLongestScroll * share;
        RunFrames();
    }

    /// The pixels that change with what lies behind the scenery and have a neighbour on their row that does too.
    int CountSeeThrough() {
        camera->background = rt::kBlack;
        const rt::Snapshot onBlack = rt::GetDisplay().Capture();
        camera->background = rt::kWhite;
        // No frame runs between the captures, so nothing has moved and a difference can only come
        // from the backdrop.
        const rt::Snapshot onWhite = rt::GetDisplay().Capture();
        const auto seeThrough = [&](std::size_t pixel) {
            for (std::size_t at = pixel * 3; at < pixel * 3 + 3; ++at) {
                // Where nothing covers the backdrop a channel goes from 0 to 255, and behind
                // opaque scenery it does not change. One channel above the limit is enough.
                if (onWhite.rgb[at] - onBlack.rgb[at] > 24) return true;
            }
            return false;
        };
        int count = 0;
        const auto width = static_cast<std::size_t>(onBlack.width);
        for (std::size_t pixel = 0; pixel + 1 < onBlack.rgb.size() / 3; ++pixel) {
            // The last pixel of a row is left out because its successor begins the next row: at a
            // width of 630, pixel 629 is not paired with 630. A lone pixel counts nothing and a
            // run of n counts n - 1, so a single gap of 21 pixels already reaches kStrayPixels.
            count += (pixel + 1) % width != 0 && seeThrough(pixel) && seeThrough(pixel + 1);
        }
        return count;
    }

    rt::Ref<rt::Camera> camera;
    BackgroundParents parents;
};

TEST_F(BackgroundTest, EveryBattlefieldCoversTheWidestWindowOverTheWholeScroll) {
    // Windows differ in width alone, so the widest sees all that the others do.
    options.screenWidth = 630;
    options.screenHeight = 270;
    for (int index = 1; index <= kBackgroundCount; ++index) {
        RestartRuntime();
        Load(index);
        for (const float share : {0.0f, 0.35f, 0.7f, 1.0f}) {
            ScrollTo(share);
            EXPECT_LT(CountSeeThrough(), kStrayPixels) << fmt::format("battlefield {} at {}", index, share);
        }
    }
}

TEST_F(BackgroundTest, TheGroundStaysAndFartherLayersKeepUpWithTheCameraMore) {
    Load(1);
    // Measures from kCameraStart because Load puts the background's root there; a layer that has
    // not moved therefore gives zero. One that travelled the whole of kLongestScroll would seem to
    // stand still on the screen.
    const auto travelOf = [this](std::size_t depth) {
        return parents[depth]->GetChildren().front()->GetWorldPosition().XY() - kCameraStart;
    };
    ScrollTo(0);
    for (std::size_t depth = 0; depth < parents.size(); ++depth) EXPECT_EQ(travelOf(depth), rt::Vec2{});

    ScrollTo(1);
    EXPECT_EQ(travelOf(0), rt::Vec2{});
    for (std::size_t depth = 1; depth < parents.size(); ++depth) {
        EXPECT_GT(travelOf(depth).x, travelOf(depth - 1).x);
        EXPECT_GT(travelOf(depth).y, travelOf(depth - 1).y);
    }
}

TEST_F(BackgroundTest, TheSecondPlayersStandardsStandAtTheRightEnd) {
    Load(1);
    // Where each side's standards stand, from left to right.
    const auto listStandards = [this] {
        std::vector<std::pair<float, std::string>> standards;
        for (const SceneryPiece& piece : parents[0]->FindInTree<SceneryLayer>()->GetPieces()) {
            const auto* prop = std::get_if<SceneryProp>(&piece);
            const std::string& path = prop ? prop->picture.GetPath() : std::string();
            if (path.find("standard_") != std::string::npos) {
                // Keeps what follows the last underscore, which names the side: a path ending in
                // "_player" gives "player".
                standards.emplace_back(prop->position.x, path.substr(path.rfind('_') + 1));
            }
        }
        // Pairs compare by their x first, so the front is the leftmost standard and the back the
        // rightmost.
        std::ranges::sort(standards);
        return standards;
    };
    const auto before = listStandards();
    ASSERT_EQ(before.size(), 4);
    EXPECT_EQ(before.front().second, "player");
    EXPECT_EQ(before.back().second, "enemy");

    ExchangeStandards(parents);
    const auto after = listStandards();
    ASSERT_EQ(after.size(), before.size());
    // Places must match one by one while the names differ, so the exchange may swap pictures but
    // not move a standard.
    for (std::size_t index = 0; index < after.size(); ++index) {
        EXPECT_EQ(after[index].first, before[index].first);
        EXPECT_NE(after[index].second, before[index].second);
    }
}

TEST_F(BackgroundTest, AFaultyPieceIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"strip": "Textures/Places/nowhere"}])", "[0].strip: no such picture"},
        {R"([{"prop": "Textures/Icons/coin", "at": [1]}])", "[0].at: expected two numbers"},
        {R"([{"band": [0, 1], "bottomColor": "#12345g", "topColor": "#123456"}])",
         "[0].bottomColor: expected a colour"},
        {R"([{"tree": 1}])", "[0]: expected a prop, a strip or a band"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadScenery(rt::Json::Parse(text));
            // Reached only if the reader threw nothing. An exception other than JsonError is not
            // caught here and fails the test too.
            ADD_FAILURE() << "Accepted " << text;
        } catch (const rt::JsonError& error) {
            EXPECT_TRUE(std::string_view(error.what()).find(message) != std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Tolvane
