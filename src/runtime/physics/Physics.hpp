#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/core/Global.hpp"
#include "runtime/physics/Body.hpp"

namespace rt {

struct RayHit {
    Body* body = nullptr;
    Vec2 point;
    float distance = 0;
};

/// The running `Body`s of the scene. Nothing moves unless someone calls `Step`.
class Physics {
public:
    Vec2 gravity{0, -10};

    Physics();
    ~Physics();

    /// Finds the pairs that began or ceased to overlap where the bodies stand, moves the bodies and their nodes, and
    /// then reports those pairs: ends before beginnings, older bodies first.
    void Step(float seconds);

    /// Fills `hits` with the nearest boxes that the ray enters, nearest first, and answers the filled part. It sees the
    /// boxes where the last step left them, and not one that it starts in.
    std::span<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, std::span<RayHit> hits) const;

private:
    friend class Body;
    class Solver;

    void Add(Body& body);
    void Remove(Body& body);
    void Push(Body& body);
    void Pull(Body& body);
    void ReportContacts();

    std::unique_ptr<Solver> solver_;
    std::vector<Body*> bodies_;
    std::uint64_t lastSerial_ = 0;
};

inline Physics& GetPhysics() { return Global<Physics>(); }

}  // namespace rt
