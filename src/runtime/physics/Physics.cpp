#include "runtime/physics/Physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "runtime/scene/Node.hpp"

namespace rt {
namespace {

/// Box2D refuses a polygon thinner than its own tolerance.
constexpr float kThinnestBox = 4 * b2_linearSlop;

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

/// The solver keeps each body's owner as an integer, set from a `Body*` when the body is made.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
Body& BodyOf(b2Fixture& fixture) { return *reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer); }

/// Box2D reports no contact between a kinematic body and a static or kinematic one, so whatever moves is dynamic there.
b2BodyType SolverType(BodyType type) { return type == BodyType::Static ? b2_staticBody : b2_dynamicBody; }

void Shape(b2PolygonShape& shape, const Body& body) {
    shape.SetAsBox(std::max(body.size.x, kThinnestBox) / 2, std::max(body.size.y, kThinnestBox) / 2,
                   ToSolver(body.offset), 0);
}

b2Filter FilterOf(const Body& body) {
    b2Filter filter;
    filter.categoryBits = body.category;
    filter.maskBits = body.touches;
    return filter;
}

b2Body* MakeSolverBody(b2World& world, Body& body, Vec2 position) {
    b2BodyDef definition;
    definition.type = SolverType(body.type);
    definition.position = ToSolver(position);
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    b2Body* made = world.CreateBody(&definition);

    b2PolygonShape shape;
    Shape(shape, body);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;
    fixture.density = 1;  // Box2D lets nothing fall that has no mass.
    fixture.filter = FilterOf(body);
    made->CreateFixture(&fixture);
    return made;
}

/// Keeps the nearest hits of one ray, in order.
class NearestHits final : public b2RayCastCallback {
public:
    NearestHits(std::span<RayHit> buffer, float length) : buffer_(buffer), length_(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        const RayHit hit{&BodyOf(*fixture), FromSolver(point), fraction * length_};
        std::size_t place = count_;
        count_ = std::min(count_ + 1, buffer_.size());
        for (; place > 0 && buffer_[place - 1].distance > hit.distance; --place) {
            if (place < count_) buffer_[place] = buffer_[place - 1];
        }
        if (place < count_) buffer_[place] = hit;
        return 1;  // Go on to the ray's end.
    }

    std::span<RayHit> Filled() const { return buffer_.first(count_); }

private:
    std::span<RayHit> buffer_;
    float length_;
    std::size_t count_ = 0;
};

}  // namespace

/// The Box2D world. It aborts if a body changes inside one of its callbacks, so contacts wait here for the step's end.
class Physics::Solver final : public b2ContactListener {
public:
    struct Contact {
        bool began;
        Ref<Body> older;
        Ref<Body> newer;
        std::uint64_t olderSerial;
        std::uint64_t newerSerial;

        auto Order() const { return std::tie(began, olderSerial, newerSerial); }

        /// False once a handler has switched either body off, even if it is on again for another use.
        bool Holds() const { return older && newer && older->serial_ == olderSerial && newer->serial_ == newerSerial; }
    };

    b2World world{{0, 0}};
    std::vector<Contact> contacts;

    Solver() {
        world.SetContactListener(this);
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
    }

    void BeginContact(b2Contact* contact) override { Note(*contact, true); }
    void EndContact(b2Contact* contact) override { Note(*contact, false); }

private:
    void Note(b2Contact& contact, bool began) {
        if (!world.IsLocked()) return;  // A body is being taken out.
        Body* older = &BodyOf(*contact.GetFixtureA());
        Body* newer = &BodyOf(*contact.GetFixtureB());
        if (older->serial_ > newer->serial_) std::swap(older, newer);
        contacts.push_back({began, older, newer, older->serial_, newer->serial_});
    }
};

Physics::Physics() : solver_(std::make_unique<Solver>()) {}

Physics::~Physics() = default;

void Physics::Step(float seconds) {
    solver_->world.SetGravity(ToSolver(gravity));
    for (Body* body : bodies_) Push(*body);
    solver_->world.Step(seconds, 1, 1);  // Sensors leave nothing to iterate on.
    for (Body* body : bodies_) Pull(*body);
    ReportContacts();
}

std::span<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float length, std::span<RayHit> hits) const {
    NearestHits nearest(hits, length);
    const Vec2 end = origin + direction.Normalized() * length;
    if (length > 0 && end != origin) solver_->world.RayCast(&nearest, ToSolver(origin), ToSolver(end));
    return nearest.Filled();
}

// The solver learns of the body at the next step: by then whoever made it has put it in its place.
void Physics::Add(Body& body) {
    body.serial_ = ++lastSerial_;
    bodies_.push_back(&body);
}

void Physics::Remove(Body& body) {
    if (body.mirror_.body) solver_->world.DestroyBody(body.mirror_.body);
    body.mirror_ = {};
    body.serial_ = 0;
    std::erase(bodies_, &body);
}

void Physics::Push(Body& body) {
    Body::Mirror& mirror = body.mirror_;
    const Affine transform = body.GetNode().GetWorldTransform();
    if (!mirror.body) mirror.body = MakeSolverBody(solver_->world, body, transform.origin);
    b2Body& solved = *mirror.body;
    solved.SetType(SolverType(body.type));

    if (mirror.category != body.category || mirror.touches != body.touches) {
        solved.GetFixtureList()->SetFilterData(FilterOf(body));
    }
    // The shape is changed in place, so that the contacts that outlast the change are not reported anew.
    const bool reshaped = mirror.size != body.size || mirror.offset != body.offset;
    if (reshaped) Shape(*static_cast<b2PolygonShape*>(solved.GetFixtureList()->GetShape()), body);
    if (reshaped || mirror.position != transform.origin || mirror.up != transform.yAxis) {
        solved.SetTransform(ToSolver(transform.origin), std::atan2(-transform.yAxis.x, transform.yAxis.y));
    }
    mirror = {&solved, transform.origin, transform.yAxis, body.size, body.offset, body.category, body.touches};

    solved.SetLinearVelocity(ToSolver(body.velocity));
    solved.SetGravityScale(body.type == BodyType::Dynamic ? body.gravityScale : 0);
}

void Physics::Pull(Body& body) {
    if (body.type == BodyType::Static) return;
    Body::Mirror& mirror = body.mirror_;
    body.velocity = FromSolver(mirror.body->GetLinearVelocity());

    const Vec2 position = FromSolver(mirror.body->GetPosition());
    if (position == mirror.position) return;
    mirror.position = position;
    Node& node = body.GetNode();
    const float depth = node.position.z;
    node.SetWorldPosition(position);
    node.position.z = depth;
}

void Physics::ReportContacts() {
    std::vector<Solver::Contact> contacts = std::move(solver_->contacts);
    std::sort(contacts.begin(), contacts.end(), [](const auto& a, const auto& b) { return a.Order() < b.Order(); });
    for (const Solver::Contact& contact : contacts) {
        const auto signal = contact.began ? &Body::onContactBegan : &Body::onContactEnded;
        if (contact.Holds()) ((*contact.older).*signal)(*contact.newer);
        if (contact.Holds()) ((*contact.newer).*signal)(*contact.older);
    }
    contacts.clear();
    solver_->contacts = std::move(contacts);  // Keeps the buffer for the next step.
}

}  // namespace rt
