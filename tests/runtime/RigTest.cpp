/*
 * Reads one small puppet from JSON and tests it at three levels: the Rig component that plays
 * clips and reports events, the pose worked out from a clip at a given time, and the reader's
 * messages for broken input. The rigs from AddRig write events and completions to the same list,
 * `heard`, so their order relative to each other can be checked. Rigs are moved on either directly
 * by Advance or by running frames.
 */
#include "runtime/rig/Rig.hpp"

#include "runtime/json/Json.hpp"
#include "runtime/rig/RigPoser.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace {

// The tests depend on these exact numbers, and the last one also finds and replaces pieces of the
// text literally, so spacing and order matter too.
constexpr std::string_view kPuppet = R"({
    "scale": 2,
    "bones": [{"name": "hip", "y": 10}, {"name": "arm", "parent": "hip", "x": 5}],
    "pieces": {"fist": "Textures/Effects/spark"},
    "skins": {"Plain": {}, "Rich": {"gem": "Textures/Effects/star"}},
    "slots": [{"name": "fist", "bone": "arm"}],
    "animations": {
        "Combo": {"duration": 1, "events": [0, "ready", 0.25, "hit", 0.5, "hit", 1, "hit"]},
        "Turn": {"duration": 1, "fade": 0.1, "bones": {"hip": {"angle": [0, 0, 1, 180]}},
                 "slots": {"fist": {"piece": [0.5, "gem", 0.75, null]}}},
        "Reach": {"duration": 1, "fade": 0.1, "bones": {"arm": {"x": [0, 25]}}},
        "Walk": {"duration": 1, "stride": 100, "bones": {"arm": {"y": [0, 0, 1, 1]}}}
    }
})";

using Names = std::vector<std::string>;

class RigTest : public RuntimeTest {
protected:
    rt::Rig& AddRig() {
        auto& rig = rt::SceneRoot().AddChild("Puppet").Add<rt::Rig>(puppet);
        // These two handlers come before any that a test adds, so a name is noted even if a later
        // handler then stops or replaces the animation.
        rig.onEvent.Add(rig, [this](std::string_view event) { heard.emplace_back(event); });
        rig.onComplete.Add(rig, [this](std::string_view animation) { heard.emplace_back(animation); });
        return rig;
    }

    std::shared_ptr<const rt::RigData> puppet = rt::RigData::Read(rt::Json::Parse(kPuppet));
    Names heard;
};

TEST_F(RigTest, ReportsEveryEventAndLoopEvenInOneLongStep) {
    auto& rig = AddRig();
    rig.Play("Combo", true);
    rig.Advance(1.3f);
    // The first loop reports its events at 0, 0.25, 0.5 and 1 and then its completion. The
    // remaining 0.3 seconds pass the events at 0 and 0.25 again.
    EXPECT_EQ(heard, (Names{"ready", "hit", "hit", "hit", "Combo", "ready", "hit"}));
    EXPECT_NEAR(rig.GetTime(), 0.3f, 1e-5f);
}

TEST_F(RigTest, CompletesOnceAndHoldsWithoutLoop) {
    auto& rig = AddRig();
    rig.Play("Turn");
    // An unknown name is refused, and "Turn" goes on playing.
    EXPECT_FALSE(rig.Play("Dance"));
    RunSeconds(3);
    EXPECT_EQ(heard, Names{"Turn"});
    EXPECT_FALSE(rig.IsPlaying());
    EXPECT_EQ(rig.GetAnimation(), "Turn");
    // A finished clip stays at its duration and keeps its name; only the playing has ended.
    EXPECT_EQ(rig.GetTime(), 1);
}

TEST_F(RigTest, AnimationStartedByAHandlerCutsTheOldOneShort) {
    auto& rig = AddRig();
    rig.onEvent.Add(rig, [&rig](std::string_view event) {
        if (event == "hit") rig.Play("Turn");
    });
    rig.onComplete.Add(rig, [&rig](std::string_view) { rig.Stop(); });
    rig.Play("Combo", true);
    rig.Advance(5);
    EXPECT_EQ(heard, (Names{"ready", "hit"}));
    // The "hit" at 0.25 starts "Turn" in the middle of the step. The rest of the 5 seconds is
    // dropped and not spent on the new clip.
    EXPECT_EQ(rig.GetTime(), 0);
    rig.Advance(5);
    EXPECT_EQ(heard.back(), "Turn");
    EXPECT_EQ(rig.GetAnimation(), "");
}

TEST_F(RigTest, FollowsItsOwnAndTheGlobalTimeScale) {
    auto& scaled = AddRig();
    auto& unscaled = AddRig();
    scaled.timeScale = 3;
    unscaled.timeBase = rt::TimeBase::Unscaled;
    scaled.Play("Turn");
    unscaled.Play("Turn");
    rt::GetClock().timeScale = 0.5f;
    RunSeconds(0.5f);
    // Half a second at the global 0.5 and the rig's own 3 gives 0.75. The unscaled rig ignores the
    // global factor.
    EXPECT_NEAR(scaled.GetTime(), 0.75f, 1e-3f);
    EXPECT_NEAR(unscaled.GetTime(), 0.5f, 1e-3f);
}

TEST_F(RigTest, HandlersMaySwitchOffAndDestroyRigsInMidFrame) {
    auto& first = AddRig();
    auto& second = AddRig();
    auto& third = AddRig();
    // The "ready" event at time 0 sets this off, so the second rig is switched off before it has
    // advanced at all, and the third must still get its turn.
    first.onEvent.Add(first, [&](std::string_view) {
        first.GetNode().Destroy();
        second.GetNode().SetActive(false);
    });
    first.Play("Combo");
    second.Play("Turn");
    third.Play("Turn");
    RunSeconds(0.5f);
    EXPECT_EQ(second.GetTime(), 0);
    second.GetNode().SetActive(true);
    RunSeconds(0.25f);
    EXPECT_NEAR(second.GetTime(), 0.25f, 1e-3f);
    EXPECT_NEAR(third.GetTime(), 0.75f, 1e-3f);
}

TEST_F(RigTest, UnknownSkinIsLoggedAndChangesNothing) {
    auto& rig = AddRig();
    EXPECT_TRUE(rig.SetSkin("Rich"));
    EXPECT_FALSE(rig.SetSkin("Royal"));
    EXPECT_EQ(rig.GetSkin(), "Rich");
    EXPECT_TRUE(WasLogged("Royal"));
    // An empty name selects the "Plain" skin.
    EXPECT_TRUE(rig.SetSkin(""));
    EXPECT_EQ(rig.GetSkin(), "Plain");
}

TEST_F(RigTest, PoseCarriesChildrenAndSwapsPieces) {
    rt::RigPose pose(*puppet);
    pose.Sample(puppet->FindClip("Turn"), 0.5f);
    pose.Solve();
    EXPECT_NEAR(pose.placements[1].origin.x, 0, 1e-4f);
    // Halfway through, the hip is turned by 90 degrees, so the arm's 5 points upwards: (10 + 5)
    // times the scale of 2 is 30.
    EXPECT_NEAR(pose.placements[1].origin.y, 30, 1e-4f);
    // A key holds from its own time on: "gem" is there at exactly 0.5, and the null at 0.75 has
    // emptied the slot by 0.8.
    EXPECT_EQ(puppet->pieces[pose.slots[0].piece.value()], "gem");
    pose.Sample(puppet->FindClip("Turn"), 0.8f);
    EXPECT_FALSE(pose.slots[0].piece);
}

TEST_F(RigTest, FadesFromTheLastDrawnPoseUnlessThatIsStale) {
    const auto reachAfter = [this](double seconds) {
        rt::RigPoser poser(*puppet);
        // Draws the resting pose first, with the arm at x = 5, so that there is something to fade
        // from.
        poser.PoseFor({});
        return poser.PoseFor({puppet->FindClip("Reach"), 0, false, 1, seconds, {}}).bones[1].x;
    };
    // Half of the 0.1 second fade has passed, so x is halfway from 5 to 25. The later times show
    // the clip alone.
    EXPECT_NEAR(reachAfter(0.05), 15, 1e-3f);
    EXPECT_EQ(reachAfter(0.15), 25);
    EXPECT_EQ(reachAfter(9), 25);
}

TEST_F(RigTest, GaitKeepsStepWithTheGround) {
    const auto loopsInHalfASecond = [this](float speed) {
        rt::RigPoser poser(*puppet);
        const auto phaseAt = [&](int frame) {
            const float age = static_cast<float>(frame) / 60;
            // In "Walk" the arm's y rises from 0 to 1 over one loop, so it can be read as the
            // phase.
            return poser.PoseFor({puppet->FindClip("Walk"), 0, true, 1, age, {speed * age, 0}}).bones[1].y;
        };
        // The first second only runs the poser in, frame by frame; the measuring starts at frame
        // 60.
        for (int frame = 0; frame < 60; ++frame) phaseAt(frame);
        const float start = phaseAt(60);
        for (int frame = 61; frame < 90; ++frame) phaseAt(frame);
        // The phase may have wrapped in between: from 0.6 to 0.4 the difference is -0.2, and
        // adding 1 gives the 0.8 loops really made.
        return std::fmod(phaseAt(90) - start + 1, 1.0f);
    };
    // In half a second this covers 80 units, which is 0.8 of the stride of 100. At speed 60 it is
    // 30 units, or 0.3.
    EXPECT_NEAR(loopsInHalfASecond(160), 0.8f, 0.01f);
    EXPECT_NEAR(loopsInHalfASecond(60), 0.3f, 0.01f);
    EXPECT_NEAR(loopsInHalfASecond(0), 0.5f, 0.01f) << "on the spot it keeps its own pace";
}

TEST_F(RigTest, BrokenFileNamesItselfAndThePlace) {
    const struct {
        // `sound` is a fragment of the puppet, `broken` takes its place, and `place` is the path
        // that the message has to name.
        std::string_view sound, broken, place;
    } cases[] = {
        {R"("parent": "hip")", R"("parent": "arm")", "bones[1].parent"},
        {R"("name": "arm")", R"("name": "hip")", "bones[1].name"},
        {"Effects/star", "Effects/nothing", "skins.Rich.gem"},
        {R"("bone": "arm")", R"("bone": "leg")", "slots[0].bone"},
        {R"("Combo": {"duration": 1)", R"("Combo": {"duration": 0)", "animations.Combo.duration"},
        {R"(0.5, "hit")", R"(0.1, "hit")", "animations.Combo.events[4]"},
        {"[0, 0, 1, 180]", "[0, 0, 1]", "animations.Turn.bones.hip.angle"},
        {R"("angle")", R"("spin")", "animations.Turn.bones.hip.spin"},
        {R"(0.5, "gem")", R"(0.5, "pearl")", "animations.Turn.slots.fist.piece[1]"},
    };
    for (const auto& [sound, broken, place] : cases) {
        std::string text(kPuppet);
        // Only the first occurrence is replaced. A fragment that is no longer in the puppet makes
        // replace throw, so a stale case can't pass unnoticed.
        text.replace(text.find(sound), sound.size(), broken);
        try {
            rt::RigData::Read(rt::Json::Parse(text, "puppet.json"));
            ADD_FAILURE() << "accepted " << broken;
        } catch (const rt::JsonError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("puppet.json: " + std::string(place)))
                << error.what();
        }
    }
}

}  // namespace
