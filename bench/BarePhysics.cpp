// The yardstick for a battle's step: what Box2D alone needs for a crowd of the same size.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "runtime/core/Random.hpp"

namespace {

constexpr int kWalkers = 100;
constexpr int kArrows = 30;
constexpr int kZones = 12;
constexpr int kMiddleZone = kZones / 2;
constexpr float kWidth = 8;
constexpr float kHeight = 4;

constexpr uint16 kWalkerBit = 1;
constexpr uint16 kArrowBit = 2;
constexpr uint16 kZoneBit = 4;

// Makes a body with one sensor box; `size` is the full width and height, halved because SetAsBox
// takes half extents. Box2D pairs two fixtures only if each one's mask holds the other's category,
// so walkers meet arrows and zones, but not each other, and arrows never meet zones.
b2Body* AddSensor(b2World& world, b2BodyType type, b2Vec2 position, b2Vec2 size, uint16 category, uint16 touches) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    definition.fixedRotation = true;
    b2Body* body = world.CreateBody(&definition);

    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    fixture.density = 1;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = touches;
    body->CreateFixture(&fixture);
    return body;
}

/// Turns a walker back at the edges of the field.
void KeepInField(b2Body& walker) {
    const b2Vec2 position = walker.GetPosition();
    b2Vec2 velocity = walker.GetLinearVelocity();
    // Turns only a walker still heading outwards. At x = 8.03 a speed of 2 becomes -2; if it is
    // still beyond 8 at the next call, the test is against 0 and -2 stays, where a plain range
    // check would flip it again.
    if (velocity.x < 0 ? position.x < 0 : position.x > kWidth) velocity.x = -velocity.x;
    if (velocity.y < 0 ? position.y < 0 : position.y > kHeight) velocity.y = -velocity.y;
    walker.SetLinearVelocity(velocity);
}

void BarePhysics(benchmark::State& state) {
    rt::Random random(1);
    const auto anywhere = [&random] { return b2Vec2{random.Between(0, kWidth), random.Between(0, kHeight)}; };
    b2World world({0, -10});
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);

    std::vector<b2Body*> walkers;
    walkers.reserve(kWalkers);
    for (int count = 0; count < kWalkers; ++count) {
        b2Body* walker = AddSensor(world, b2_dynamicBody, anywhere(), {0.6f, 1}, kWalkerBit, kArrowBit | kZoneBit);
        walker->SetGravityScale(0);
        walker->SetLinearVelocity({random.Between(-2, 2), random.Between(-0.5f, 0.5f)});
        walkers.push_back(walker);
    }
    std::vector<b2Body*> arrows;
    arrows.reserve(kArrows);
    for (int count = 0; count < kArrows; ++count) {
        arrows.push_back(AddSensor(world, b2_dynamicBody, anywhere(), {0.4f, 0.2f}, kArrowBit, kWalkerBit));
    }
    // Spread along a whole field, as a level's are, so that few of them lie under the crowd.
    for (int zone = 0; zone < kZones; ++zone) {
        // x runs from -30 to 25 in steps of 5, so only the zones at 0 and 5 overlap the field,
        // which is 8 wide.
        const b2Vec2 position{5.0f * static_cast<float>(zone - kMiddleZone), kHeight / 2};
        AddSensor(world, b2_staticBody, position, {1, 14}, kZoneBit, kWalkerBit);
    }

    for ([[maybe_unused]] auto step : state) {
        for (b2Body* walker : walkers) KeepInField(*walker);
        for (b2Body* arrow : arrows) {
            if (arrow->GetPosition().y > 0) continue;
            arrow->SetTransform({random.Between(0, kWidth), kHeight}, 0);
            // SetTransform keeps the velocity, so without this an arrow would start each new fall
            // at the speed of its last.
            arrow->SetLinearVelocity({0, 0});
        }
        // Sensors give the solver no contacts to resolve, so one iteration of each kind is enough.
        world.Step(1.0f / 60.0f, 1, 1);
    }
}

BENCHMARK(BarePhysics)->Unit(benchmark::kMicrosecond);

}  // namespace
