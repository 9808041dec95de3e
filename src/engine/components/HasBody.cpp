#include "engine/components/HasBody.hpp"

#include <algorithm>
#include <cmath>

#include "engine/components/Move.hpp"
#include "engine/components/Updater.hpp"
#include "engine/entities/Giant.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "runtime/render/Trail.hpp"

namespace Tolvane::Engine {
namespace {

// Between these two x, bodies are drawn in a lane on either side of a strip that they leave clear.
constexpr float kLanesBegin = 5;
constexpr float kLanesEnd = 8;
constexpr float kNearLane = 0.5f;
constexpr float kStripMiddle = 1.3f;
constexpr float kFarLane = 2.1f;

// Walkers are drawn outside a diamond around each statue, whose tips across the lanes are cut off.
constexpr float kPlinthReach = 2.3f;
constexpr float kPlinthClearance = 1.25f;
constexpr float kSidestepSpeed = 5;

float SnapToLane(float y) {
    if (y > kStripMiddle && y < kFarLane) return kFarLane;
    if (y > kNearLane && y < kStripMiddle) return kNearLane;
    return y;
}

}  // namespace

void HasBody::OnWake() {
    if (Find<Mine>() || Find<Statue>()) {
        depth_ = Depth::kFixed;
    } else if (Find<Giant>()) {
        depth_ = Depth::kZero;
    }
    Get<Updater>().OnBegin({*this, &HasBody::Begin}).OnUpdate({*this, &HasBody::Update});
}

void HasBody::Begin() {
    firstStep_ = true;
    if (Find<Move>()) {
        const auto statues = GetEntityManager()->FindEntities<Statue>();
        statues_.assign(statues.begin(), statues.end());
    }
    SwitchTrail(false);
    Project();  // It may be drawn before its first step.
}

void HasBody::Update(float delta) {
    sidestep_ += std::clamp(FindClearSidestep() - sidestep_, -kSidestepSpeed * delta, kSidestepSpeed * delta);
    UpdatePosition();
}

float HasBody::FindClearSidestep() const {
    for (const rt::Ref<Entity>& statue : statues_) {
        if (!statue) continue;
        const rt::Vec3 apart = GetPosition() - statue->GetPosition();
        const float clearance = std::min(kPlinthReach - std::abs(apart.x), kPlinthClearance);
        if (std::abs(apart.y) >= clearance) continue;
        // A walker keeps to the side that it has begun to pass on.
        const bool passesBehind = sidestep_ != 0 ? sidestep_ > 0 : apart.y > 0;
        return (passesBehind ? clearance : -clearance) - apart.y;
    }
    return 0;
}

// A walker that changes sides, to follow its target, is drawn round the plinth's end on the way.
float HasBody::FindDetour() const {
    for (const rt::Ref<Entity>& statue : statues_) {
        if (!statue) continue;
        const rt::Vec3 apart = GetPosition() + rt::Vec3(0, sidestep_) - statue->GetPosition();
        const float room = kPlinthClearance * kPlinthClearance - apart.y * apart.y;
        if (apart.x * apart.x < room) return std::copysign(std::sqrt(room), apart.x) - apart.x;
    }
    return 0;
}

void HasBody::UpdatePosition() {
    Project();
    if (std::exchange(firstStep_, false)) return;
    if (std::exchange(TrailWillBeOn, false)) SwitchTrail(true);
}

void HasBody::Project() {
    rt::Node& node = GetNode();
    rt::Vec3 place = node.GetWorldPosition();
    const float oldDepth = place.z;
    if (depth_ == Depth::kZero) {
        place.z = 0;
    } else if (depth_ == Depth::kByLane && node.position.x > kLanesBegin && node.position.x < kLanesEnd) {
        place.y = SnapToLane(place.y);
        place.z = place.y;
    }
    node.position.z += place.z - oldDepth;
    place.x += FindDetour();
    place.y += sidestep_;
    Body->SetWorldPosition(RotationPosition::CartesianToIsometric(place));
}

void HasBody::SwitchTrail(bool on) const {
    if (auto* trail = Body->Find<rt::Trail>()) trail->SetEnabled(on);
}

}  // namespace Tolvane::Engine
