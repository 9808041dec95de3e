/*
 * Drives one allied dummy through walking, lane orders, throws, arc jumps and animation requests,
 * advancing the simulated world between an order and its later effects. What is asserted straight
 * after an order is its immediate result; arrivals, landings and end callbacks need RunSeconds or
 * RunUntil. The timings rest on the dummy rig, whose animations last one second each, with the hit
 * event of the blow at 0.5. The last two tests need no world and pin enum numbers and curve
 * points.
 */
#include "engine/WorldTest.hpp"
#include "engine/components/BeatenComponent.hpp"
#include "engine/utils/GeneratePoints.hpp"

namespace Tolvane::Engine {
namespace {

using enum ActionAnimation;

class MovementTest : public WorldTest {
protected:
    Entity& unit = AddDummy(kAlly);
    Move& move = unit.Get<Move>();
    RigAnimation& animation = unit.Get<RigAnimation>();
};

TEST_F(MovementTest, EachSideWalksTowardsTheOtherAtADrawnSpeed) {
    auto& enemy = AddDummy(kEnemy).Get<Move>();
    for (int order = 0; order < 20; ++order) {
        move.MoveToEnemy();
        enemy.MoveToEnemy();
        // The dummy's Speed is 2, so the window accepts draws from 1.4 to 2.1, which is 0.7 to
        // 1.05 times that base. Twenty orders give an outlying draw a chance to show.
        EXPECT_NEAR(move.GetCurrentVelocity().x, 1.75f, 0.3501f);
        EXPECT_NEAR(enemy.GetCurrentVelocity().x, -1.75f, 0.3501f);
    }
    EXPECT_FALSE(enemy.IsFaceToForward());
    EXPECT_FALSE(enemy.IsFaceBackHome());
    enemy.MoveBackHome();
    EXPECT_TRUE(enemy.IsFaceBackHome());
}

TEST_F(MovementTest, ALaneOrderGoesDiagonallyThenStraightAndIsNotRenewed) {
    move.MoveToEnemy(2);
    const rt::Vec2 diagonal = move.GetCurrentVelocity();
    EXPECT_EQ(diagonal.x, diagonal.y);
    move.MoveToEnemy(2);
    // Orders draw their speed at random, so an exactly equal velocity shows that repeating the
    // same lane did not draw again.
    EXPECT_EQ(move.GetCurrentVelocity(), diagonal);

    RunSeconds(3);
    EXPECT_NEAR(unit.GetPosition().y, 2, 0.05f);
    EXPECT_EQ(move.GetCurrentVelocity().y, 0);
    EXPECT_GT(unit.GetPosition().x, 4);
}

TEST_F(MovementTest, ArrivesOnceAtADestinationEvenOnItsOwnSpot) {
    for (const rt::Vec3 destination : {rt::Vec3{}, rt::Vec3{-3, 2}}) {
        int arrivals = 0;
        // On the first pass the unit already stands on its destination: there is no distance to
        // cover, yet the callback still has to come, and just once.
        move.MoveToDestination(destination, [&] {
            ++arrivals;
            move.StopMoving();
        });
        RunSeconds(4);
        EXPECT_EQ(arrivals, 1);
        EXPECT_LE((unit.GetPosition() - destination).XY().Length(), 0.1f);
    }
}

TEST_F(MovementTest, AKnockBackLandsOnTheTargetsLaneEvenOverNoDistance) {
    for (const rt::Vec3 target : {rt::Vec3{}, rt::Vec3{-2, 0}}) {
        bool landed = false;
        unit.Get<BeatenComponent>().Thrown(target, [&] { landed = true; });
        EXPECT_EQ(animation.GetCurrentAnimation(), kThrown);
        EXPECT_FALSE(unit.Get<BeatenComponent>().ResetToNonBeaten());
        ASSERT_TRUE(RunUntil([&] { return landed; }, 2));
        EXPECT_EQ(unit.GetPosition().y, 0);
        EXPECT_NEAR(unit.GetPosition().x, target.x, 0.6f);
        EXPECT_TRUE(move.IsStanding());
        EXPECT_EQ(animation.GetCurrentAnimation(), kIdle);
    }
}

TEST_F(MovementTest, AnArcJumpEndsOnItsTargetAndReportsTwoSecondsLater) {
    bool reported = false;
    move.MoveBezierToDestination({12, 0}, [&] { reported = true; }, 1);
    RunSeconds(2.3f);
    EXPECT_NEAR(unit.GetPosition().x, 12, 1e-3f);
    // At 2.3 s the unit is on its target while the callback is still silent, so the callback
    // cannot serve as a landing signal.
    EXPECT_FALSE(reported);
    RunSeconds(0.3f);
    EXPECT_TRUE(reported);
}

TEST_F(MovementTest, ABlowIsPlayedOutBeforeTheLatestRequestTakesOver) {
    std::string events;
    ASSERT_TRUE(
        animation.SetAnimation(kAttack2, {.onHit = [&] { events += "hit "; }, .onEnd = [&] { events += "blow "; }}));
    EXPECT_EQ(move.GetRandomSpeed(), 0);
    move.FaceToBackward();
    EXPECT_TRUE(move.IsFaceToForward());
    // Neither request starts now, and the later one replaces the earlier. The hit comes at 0.5 s,
    // the walk takes over at 1 s and ends at 2 s; the blow's own onEnd is not called, hence "hit
    // walk".
    EXPECT_FALSE(animation.SetAnimation(kDie));
    EXPECT_FALSE(animation.SetAnimation(kWalk, {.onEnd = [&] { events += "walk"; }}));

    RunSeconds(1.5f);
    EXPECT_EQ(animation.GetCurrentAnimation(), kWalk);
    RunSeconds(1);
    EXPECT_EQ(events, "hit walk");
    EXPECT_EQ(animation.GetCurrentAnimation(), kNone);
}

TEST_F(MovementTest, ARequestBetweenABlowsCompletionAndItsEndActionIsNotLost) {
    animation.SetAnimation(kAttack2, {.delay = 0.5f});
    RunSeconds(1.2f);
    // At 1.2 s the one-second blow has played out but its 0.5 s delay has not, so the walk is held
    // until about 1.5 s.
    EXPECT_FALSE(animation.SetAnimation(kWalk, {.loop = true}));
    RunSeconds(0.5f);
    EXPECT_EQ(animation.GetCurrentAnimation(), kWalk);
}

TEST_F(MovementTest, AThrowInterruptsABlowAndALoopStaysCurrent) {
    animation.SetAnimation(kAttack2);
    EXPECT_TRUE(animation.SetAnimation(kThrown));
    EXPECT_TRUE(animation.SetAnimation(kWalk, {.loop = true}));
    RunSeconds(2.5f);
    EXPECT_FALSE(animation.SetAnimation(kWalk, {.loop = true}));
    EXPECT_FALSE(animation.SetAnimation(kSlashCombo));
    EXPECT_TRUE(WasLogged("[Dummy] Don't have action: SlashCombo"));
    EXPECT_EQ(animation.GetCurrentAnimation(), kWalk);
}

TEST(ActionAnimationTest, KeepsTheNumbersThatDuelsSend) {
    EXPECT_EQ(rt::EnumFromNumber<ActionAnimation>(8), kWalk);
    EXPECT_EQ(rt::EnumFromNumber<ActionAnimation>(11), kRun);
    EXPECT_EQ(GetAnimationName(static_cast<ActionAnimation>(12)), "Move_slowly");
}

TEST(GeneratePointsTest, CurvesRunFromOriginToDestination) {
    using namespace GeneratePoints;
    const auto points = GenerateBezierPoints({0, 0, 5}, {2, 4}, {4, 0, 5}, 16);
    ASSERT_EQ(points.size(), 17U);
    // Halfway along, x is 0.5 * 2 + 0.25 * 4 = 2 and y is 0.5 * 4 = 2, while the z of 5 at both
    // ends is dropped.
    EXPECT_EQ(points[8], rt::Vec3(2, 2, 0));
    EXPECT_EQ(points[16], rt::Vec3(4, 0, 0));

    const BezierPoint start = StepBezierPoint(0, {}, {2, 2}, {4, 0}, 8);
    // The curve leaves at 45 degrees and the angle comes out reversed, 45 - 180 = -135. The cubic
    // below arrives heading -135 and reports 45.
    EXPECT_NEAR(start.Angle, -135, 1e-3f);
    EXPECT_TRUE(start.Flip);
    const BezierPoint end = StepCubicBezierPoint(8, {4, 0}, {3, 1}, {1, 1}, {}, 8);
    EXPECT_EQ(end.Position, rt::Vec3());
    EXPECT_NEAR(end.Angle, 45, 1e-3f);
    EXPECT_FALSE(end.Flip);
}

}  // namespace
}  // namespace Tolvane::Engine
