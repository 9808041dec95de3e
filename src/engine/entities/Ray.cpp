/*
 * Sweeps a beam across the ground and cuts it short at an enemy. Begin resets what an earlier use
 * left behind; Update then turns the node, measures the free reach, resizes picture and collider
 * through LayOut, and places the pictures through Project. The collider stays in field coordinates
 * while the pictures are drawn in isometric ones, so Project has to follow any change of angle or
 * length.
 */
#include "engine/entities/Ray.hpp"

#include <array>

#include "engine/components/FactionComponent.hpp"
#include "engine/components/Updater.hpp"
#include "engine/utils/Geometry.hpp"
#include "engine/utils/PhysicsUtils.hpp"
#include "runtime/physics/Physics.hpp"
#include "runtime/render/Sprite.hpp"

namespace Tolvane::Engine {
namespace {

// Degrees counter-clockwise from straight up.
constexpr float kFirstAngle = 150;
constexpr float kLastAngle = 250;
// The limits lie 100 degrees apart, so a pass takes about 125 updates, however long each lasts.
constexpr float kDegreesPerStep = 0.8f;

/// How far the beam reaches into what stops it, so that the two touch.
constexpr float kOverlap = 0.2f;
constexpr std::size_t kMostHits = 10;

}  // namespace

void Ray::OnWake() { Get<Updater>().OnBegin({*this, &Ray::Begin}).OnUpdate({*this, &Ray::Update}); }

void Ray::Begin() {
    faction = Get<FactionComponent>().GetFaction();
    length = maxLength;
    angle = kFirstAngle;
    sign = 1;
    GetNode().rotation = angle;
    head->Get<rt::Sprite>().color.a = 1;
    LayOut();
    Project();
}

void Ray::Update(float /*delta*/) {
    // A dead ray stops turning, but its reach and its pictures are still kept up to date.
    if (IsAlive) Sweep();
    SetLength(MeasureReach());
    Project();
}

void Ray::Sweep() {
    angle += sign * kDegreesPerStep;
    GetNode().rotation = angle;
    // Past a limit the direction flips and the angle is pulled back: 250.8 becomes 250, and the
    // next step gives 249.2.
    if (angle > kLastAngle) sign = -1;
    if (angle < kFirstAngle) sign = 1;
    angle = std::clamp(angle, kFirstAngle, kLastAngle);
}

rt::Vec2 Ray::GetDirection() const { return rt::Affine::Place({}, angle).yAxis; }

float Ray::MeasureReach() const {
    std::array<rt::RayHit, kMostHits> buffer;
    const rt::Vec2 origin = GetNode().GetWorldPosition().XY();
    // Returns at the first hostile hit, so it relies on the hits coming nearest first. Other rays,
    // bodies without an entity, and entities of the same side or of none let the beam through.
    for (const rt::RayHit& hit : rt::GetPhysics().CastRay(origin, GetDirection(), maxLength, buffer)) {
        const Entity* entity = PhysicsUtils::GetEntity(*hit.body);
        if (!entity || entity->Find<Ray>()) continue;
        const auto* side = entity->Find<FactionComponent>();
        if (side && side->GetFaction() != faction) return hit.distance + kOverlap;
    }
    return maxLength;
}

void Ray::SetLength(float value) {
    // The overlap can exceed the limit: a hit at 12.9 asks for 13.1 and gets 13.
    value = std::min(value, maxLength);
    if (rt::NearlyEqual(value, length)) return;
    length = value;
    LayOut();
}

void Ray::LayOut() const {
    head->position = {0, length, head->position.z};
    // Placed by its centre: a beam of length 8 sits at 4 and so spans 0 to 8. The collider's
    // offset below follows the same rule.
    body->position.y = length / 2;
    auto& beam = body->Get<rt::Sprite>();
    beam.size = rt::Vec2{length, beam.GetDrawnSize().y};

    auto& collider = Get<rt::Body>();
    collider.size.y = length;
    collider.offset.y = length / 2;
}

// The box sweeps the field; the pictures are turned and stretched to lie where that stretch of the field is drawn.
void Ray::Project() const {
    rt::Node& pictures = *head->GetParent();
    const rt::Vec2 along = RotationPosition::CartesianToIsometric(GetDirection()).XY();
    pictures.SetWorldPosition(RotationPosition::CartesianToIsometric(GetNode().GetWorldPosition()));
    // Gives the angle counter-clockwise from straight up: (0, 1) is 0 and (-1, 0) is 90. The
    // node's own rotation is taken off because the pictures inherit it.
    pictures.rotation = std::atan2(-along.x, along.y) / rt::kRadiansPerDegree - GetNode().rotation;
    pictures.scale.y = along.Length();
    // Undoes the parent's stretch so that the glow keeps its shape: with a parent scale of 0.5 and
    // a head scale of 1 across, the head gets 2 along.
    head->scale.y = head->scale.x / pictures.scale.y;
}

}  // namespace Tolvane::Engine
