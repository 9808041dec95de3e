#pragma once

#include <cstdint>

#include "runtime/core/Math.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/scene/Component.hpp"

class b2Body;

namespace rt {

enum class BodyType {
    Static,     ///< Stays where its node is put. Two static bodies never touch.
    Kinematic,  ///< Moves at its velocity.
    Dynamic,    ///< Moves at its velocity, which gravity changes.
};

/// A box that `Physics` moves and whose overlaps it reports. Bodies pass through each other.
///
/// The box follows its node's position and rotation, but not its scale. The node and all the fields may be changed at
/// any time, also from a contact handler; the next step picks the change up. A body takes part only while it is
/// running.
class Body final : public Component {
public:
    BodyType type = BodyType::Kinematic;
    Vec2 velocity;
    float gravityScale = 1;

    Vec2 size{1, 1};
    /// The centre of the box, from the node.
    Vec2 offset;

    /// Two bodies touch only if each has a bit of the other's `category` in `touches`. Pairs that are ruled out here
    /// cost nothing, so rule out what nobody listens to.
    std::uint16_t category = 0x0001;
    std::uint16_t touches = 0xffff;

    /// Raised on both bodies of a pair, each with the other, before the step returns.
    Signal<Body&> onContactBegan;
    /// Likewise; not raised for a pair that ends because one of them stopped running.
    Signal<Body&> onContactEnded;

    /// The centre of the box in the world.
    Vec2 GetCenter() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// What the solver was last told, or last answered.
    struct Mirror {
        b2Body* body = nullptr;
        Vec2 position;
        Vec2 up;
        Vec2 size;
        Vec2 offset;
        std::uint16_t category = 0;
        std::uint16_t touches = 0;
    };

    Mirror mirror_;
    /// Grows with every body that starts running: the order in which contacts are reported.
    std::uint64_t serial_ = 0;
};

}  // namespace rt
