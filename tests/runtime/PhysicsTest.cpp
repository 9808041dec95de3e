/*
 * Checks the physics by placing unit boxes, stepping the world by hand and comparing positions,
 * contact reports and ray hits. Make gives each body two handlers that append to `events`, where
 * "a+b" is a's report that b began to touch it and "a-b" that the contact ended. Running frames
 * does not step the physics here, so the tests call Step before they look at the results.
 */
#include "runtime/physics/Physics.hpp"

#include <gmock/gmock.h>

#include <array>

#include "runtime/scene/Template.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using rt::Body;
using rt::BodyType;
using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public RuntimeTest {
protected:
    /// A unit box that writes its contacts to `events`.
    Body& Make(const std::string& name, BodyType type, rt::Vec2 position, rt::Vec2 velocity = {}) {
        Body& body = rt::Instantiate<Body>({name, [](rt::Node& node) { node.Add<Body>(); }});
        body.GetNode().position = position;
        body.type = type;
        body.velocity = velocity;
        // `name` is a reference, so the handlers take a copy of it; they run long after this call
        // has returned.
        body.onContactBegan.Add(body, [=, this](Body& other) { events.push_back(name + "+" + other.GetNode().name); });
        body.onContactEnded.Add(body, [=, this](Body& other) { events.push_back(name + "-" + other.GetNode().name); });
        return body;
    }

    static void Step(int count = 1) {
        for (int step = 0; step < count; ++step) rt::GetPhysics().Step(1.0f / 60);
    }

    std::vector<std::string> events;
};

TEST_F(PhysicsTest, OnlyDynamicBodiesFallAndOnlyWhenStepped) {
    Body& walker = Make("walker", BodyType::Kinematic, {0, 10}, {2, 0});
    Body& stone = Make("stone", BodyType::Dynamic, {10, 0});
    walker.GetNode().position.z = 3;
    stone.gravityScale = 3;
    RunFrames(5);
    EXPECT_EQ(stone.GetNode().position.y, 0);

    Step(60);
    EXPECT_NEAR(walker.GetNode().position.x, 2, 1e-4);
    EXPECT_EQ(walker.GetNode().position.y, 10);
    EXPECT_EQ(walker.GetNode().position.z, 3);
    // A gravity scale of 3 gives -30 after one second, so a scale of 1 means 10 units per second
    // squared. The fall is about 30 / 2 = 15, and the tolerance of 0.3 takes in the error of
    // summing it in steps.
    EXPECT_NEAR(stone.velocity.y, -30, 1e-3);
    EXPECT_NEAR(stone.GetNode().position.y, -15, 0.3);
}

TEST_F(PhysicsTest, AWalkerCrossesAZoneWithOneReportToEachSideEvenIfItIsThrownInside) {
    Make("zone", BodyType::Static, {0, 0});
    Body& walker = Make("walker", BodyType::Kinematic, {-2, 0}, {2, 0});
    Step(60);
    EXPECT_THAT(events, ElementsAre("zone+walker", "walker+zone"));

    // The walker is at x = 0, still inside the zone, and the change of type must neither end the
    // contact nor begin it anew. It then goes on to x = 2 and comes free at x = 1.
    walker.type = BodyType::Dynamic;
    walker.gravityScale = 0;
    Step(60);
    EXPECT_THAT(events, ElementsAre("zone+walker", "walker+zone", "zone-walker", "walker-zone"));
}

TEST_F(PhysicsTest, BodiesThatRuleEachOtherOutNeverTouch) {
    Body& first = Make("first", BodyType::Kinematic, {0, 0});
    Make("second", BodyType::Kinematic, {0, 0}).category = 0x2;
    first.touches = 0x1;
    Step(2);
    EXPECT_THAT(events, IsEmpty());

    // 0x1 shares no bit with the category 0x2, but 0x3 does. The new mask has to count although
    // neither body has moved.
    first.touches = 0x3;
    Step(2);
    EXPECT_THAT(events, ElementsAre("first+second", "second+first"));
}

TEST_F(PhysicsTest, AResizedOrTurnedBoxKeepsTheContactsThatStillHold) {
    Body& beam = Make("beam", BodyType::Kinematic, {0, 0});
    Make("near", BodyType::Static, {0, 0.5});
    Make("far", BodyType::Static, {0, 5});
    Make("left", BodyType::Static, {-5, 0});
    Step();
    events.clear();

    // The beam now covers y from 0 to 6, so it reaches "far" and still overlaps "near", which must
    // not be reported again.
    beam.size = {0.2f, 6};
    beam.offset = {0, 3};
    Step();
    EXPECT_THAT(events, ElementsAre("beam+far", "far+beam"));

    events.clear();
    // The quarter turn swings the offset from (0, 3) to (-3, 0), so the beam covers x from -6 to
    // 0. Ended contacts are reported before new ones.
    beam.GetNode().rotation = 90;
    Step();
    EXPECT_THAT(events, ElementsAre("beam-far", "far-beam", "beam+left", "left+beam"));
    EXPECT_NEAR(beam.GetCenter().x, -3, 1e-5);
}

TEST_F(PhysicsTest, AHandlerMayRemoveAndAddBodies) {
    Body& arrow = Make("arrow", BodyType::Kinematic, {0, 0});
    Make("first", BodyType::Static, {0, 0});
    Make("second", BodyType::Static, {0, 0});
    // Added after the handler from Make, so "arrow+first" is noted before the arrow goes. Its
    // switch-off must silence the report to "first" and the contact with "second".
    arrow.onContactBegan.Add(arrow, [&](Body&) {
        arrow.GetNode().SetActive(false);
        Make("spark", BodyType::Kinematic, {50, 0});
    });
    Step(3);
    EXPECT_THAT(events, ElementsAre("arrow+first"));
}

TEST_F(PhysicsTest, ARecycledBodyTouchesNothingWhereItWasLastUsed) {
    Make("zone", BodyType::Static, {0, 0});
    rt::Node& arrow = Make("arrow", BodyType::Kinematic, {0, 0}).GetNode();
    Step();
    events.clear();

    arrow.SetActive(false);
    arrow.SetActive(true);
    arrow.position = {20, 0};
    Step(2);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PhysicsTest, ARayAnswersTheNearestHitsFirst) {
    for (const int x : {7, 3, 9, 5, 30}) Make(std::to_string(x), BodyType::Static, {static_cast<float>(x), 0});
    Step();

    // Four boxes lie within reach but only three fit, so the farthest, 9, has to be the one left
    // out.
    std::array<rt::RayHit, 3> buffer;
    const auto hits = rt::GetPhysics().CastRay({0, 0}, {2, 0}, 20, buffer);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body->GetNode().name + hits[1].body->GetNode().name + hits[2].body->GetNode().name, "357");
    // The direction has length 2, yet the distance is in world units: the box at 3 begins at 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5, 1e-4);
    EXPECT_EQ(rt::GetPhysics().CastRay({10, 0}, {1, 0}, 10, buffer).size(), 0u);
    EXPECT_EQ(rt::GetPhysics().CastRay({0, 0}, {0, 0}, 10, buffer).size(), 0u);
}

}  // namespace
