/*
 * Plays tweens and sequences over simulated frames and checks values and callbacks at chosen
 * moments. The callbacks append letters to one shared string, so a single comparison shows which
 * ones ran, how often and in what order. Frames last a sixtieth of a second, which makes half a
 * second 30 frames.
 */
#include "runtime/tween/Tween.hpp"

#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
namespace {

class TweenTest : public RuntimeTest {
protected:
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Node& node = SceneRoot().AddChild("Node");
    std::string notes;
};

TEST_F(TweenTest, EachTakesTheDefaultTimeBaseWhenItIsMade) {
    tween::After(0.5f, Note('s'));
    tween::SetDefaultTimeBase(TimeBase::Unscaled);
    tween::After(0.5f, Note('a'));
    tween::After(0.5f, Note('b'));
    tween::After(0, Note('0'));
    // Even a delay of 0 waits for the next frame instead of calling back at once.
    EXPECT_EQ(notes, "");
    GetClock().timeScale = 0;
    RunFrames(29);
    EXPECT_EQ(notes, "0");
    RunFrames();
    // Both fire in frame 30, in the order in which they were made. The first tween was made under
    // the scaled time base and stands still while the scale is 0.
    EXPECT_EQ(notes, "0ab");
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastEnded) {
    Sequence(node)
        .Then(tween::Move(node, {10, 0}, 1).Eased(Ease::Linear))
        .With(tween::Scale(node, 2, 0.5f))
        .Call(Note('a'))
        .Pause(1)
        .Then(tween::Move(node, {10, 10}, 1).Eased(Ease::Linear))
        .OnComplete(Note('z'));
    RunSeconds(2.5f);
    // The moves last from 0 to 1 and from 2 to 3 seconds, so at 2.5 the second is halfway between
    // (10, 0) and (10, 10). Had it taken its start when it was made, at the origin, x would be 5.
    EXPECT_NEAR((node.position - Vec3{10, 5}).Length(), 0, 1e-3);
    EXPECT_EQ(node.scale, (Vec2{2, 2}));
    EXPECT_EQ(notes, "a");
    RunSeconds(1);
    EXPECT_EQ(notes, "az");
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn) {
    // After 1.25 turns of 100 degrees, Restart is at 25, Yoyo is on its way back at 75 and Onward
    // has added up to 125.
    for (const auto& [mode, expected] : {std::pair{Loop::Restart, 25}, {Loop::Yoyo, 75}, {Loop::Onward, 125}}) {
        node.rotation = 0;
        const Tween turn = tween::RotateBy(node, 100, 1).Eased(Ease::Linear).Looped(Tween::kForever, mode);
        RunSeconds(1.25f);
        turn.Kill();
        EXPECT_NEAR(node.rotation, expected, 0.01);
    }
    // A round of 0.11 seconds ends between two frames. The calls at its two ends must still run
    // exactly once per round.
    Sequence(node).Call(Note('a')).Pause(0.11f).Call(Note('b')).Looped(3);
    RunSeconds(1);
    EXPECT_EQ(notes, "ababab");
}

TEST_F(TweenTest, KilledAndOrphanedTweensDoNotComplete) {
    const Tween killed = tween::After(1, Note('k'));
    const Task<> orphaned = tween::Move(node, {1, 1}, 1).OnComplete(Note('o')).WhenComplete();
    RunSeconds(0.5f);
    killed.Kill();
    // Destroying the target ends its tween without OnComplete, and the task reads as cancelled
    // instead of waiting for good.
    node.Destroy();
    RunSeconds(1);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(orphaned.GetStatus(), TaskStatus::Cancelled);
}

// The player keeps a tween while it plays, and one that has stopped only until the task awaiting it learns how.
TEST_F(TweenTest, AnAwaitedTweenAnswersHowItEnded) {
    const Tween finished = tween::After(0.5f, Note('f'));
    const Task<> finishing = finished.WhenComplete();
    const Tween killed = tween::After(1, Note('k'));
    const Task<> killing = killed.WhenComplete();
    RunSeconds(0.75f);
    EXPECT_EQ(finishing.GetStatus(), TaskStatus::Succeeded);
    EXPECT_FALSE(killing.IsDone());
    killed.Kill();
    RunFrames();
    EXPECT_EQ(killing.GetStatus(), TaskStatus::Cancelled);
    EXPECT_EQ(finished.WhenComplete().GetStatus(), TaskStatus::Succeeded);
    EXPECT_EQ(notes, "f");
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPace) {
    // The path is 1 + 0 + 3 = 4 long, so half the time covers 2 units and ends at (1, 1). The
    // repeated point makes a leg of no length, which must not disturb the pace.
    tween::FollowPath(node, {{1, 0}, {1, 0}, {1, 3}}, 1, tween::PathShape::Straight).Eased(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR((node.position - Vec3{1, 1}).Length(), 0, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(node.position, (Vec3{1, 3}));
}

TEST(EaseTest, NoCurveJumps) {
    // Relies on the enumerators running from 0 to OutBounce without gaps. A curve added behind
    // OutBounce would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int index) { return ApplyEase(static_cast<Ease>(ease), index / 1000.0f); };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << "ease " << ease << " at step " << step;
        }
    }
}

}  // namespace
}  // namespace rt
