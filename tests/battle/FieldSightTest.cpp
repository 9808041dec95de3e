#include "battle/screen/FieldSight.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Tolvane::FieldSight {
namespace {

// A view 8 wide and 4 high that slides to the right: its middle is at (t, 0).
constexpr Track kLevelTrack{{0, 0}, {1, 0}};
constexpr rt::Vec2 kHalfView{4, 2};

struct Case {
    const char* what;
    std::vector<rt::Rect> boxes;
    std::vector<rt::Rect> cover;
    std::optional<Stretch> sight;
};

TEST(FieldSightTest, TheLongestStretchThatShowsEveryBoxWholeAndClear) {
    const rt::Rect box = rt::Rect::Between({10, -1}, {12, 1});
    const std::vector<Case> cases{
        {"in view from t = 8 to 14", {box}, {}, Stretch{8, 14}},
        {"two boxes", {box, rt::Rect::Between({13, 0}, {14, 1})}, {}, Stretch{10, 14}},
        {"a corner of the HUD that the box passes under",
         {box},
         {rt::Rect::Between({-1, 0.5f}, {0, 2})},
         Stretch{8, 10}},
        {"a corner that it passes beside", {box}, {rt::Rect::Between({-4, 1.5f}, {-3, 2})}, Stretch{8, 14}},
        {"too tall for the view", {rt::Rect::Between({10, -3}, {11, 3})}, {}, std::nullopt},
        {"nowhere clear", {box}, {rt::Rect::Between({-4, -2}, {4, 0})}, std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<Stretch> sight = FindClearSight(test.boxes, kLevelTrack, kHalfView, test.cover);
        ASSERT_EQ(sight.has_value(), test.sight.has_value()) << test.what;
        if (!sight) continue;
        EXPECT_FLOAT_EQ(sight->from, test.sight->from) << test.what;
        EXPECT_FLOAT_EQ(sight->to, test.sight->to) << test.what;
    }
}

TEST(FieldSightTest, AlongASlantBothWaysOfTheViewCount) {
    // The view climbs one up for each two along: a box high above the track is wide enough in view from t = 3.5, but
    // whole only from 4.
    const Track slant{{0, 0}, {2, 1}};
    const std::optional<Stretch> sight =
        FindClearSight(std::vector{rt::Rect::Between({10, 5}, {11, 6})}, slant, kHalfView, {});
    ASSERT_TRUE(sight);
    EXPECT_FLOAT_EQ(sight->from, 4);
    EXPECT_FLOAT_EQ(sight->to, 7);
}

}  // namespace
}  // namespace Tolvane::FieldSight
