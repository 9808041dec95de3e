/*
 * Looks at the units of a level every third frame and writes down the first one that misbehaves.
 * `Watch` attaches a `Conduct` component to each living unit it examines, and that component
 * remembers how long each suspicious state has lasted. An offence counts only once it has gone on
 * beyond its limit, so brief mismatches between movement and animation pass. After the first
 * complaint the units are no longer examined.
 */
#include "campaign/Watchdog.hpp"

#include <fmt/core.h>

#include "battle/level/LevelGeometry.hpp"
#include "battle/level/LevelView.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/core/Runtime.hpp"

using namespace Tolvane;
using namespace Tolvane::Engine;

namespace campaign {
namespace {

/// Odd, so that a unit that turns round in every frame is seen facing both ways.
constexpr int kFramesPerLook = 3;
// The timers in `Conduct` advance by this much at each look, so changing the interval keeps their
// limits in seconds.
constexpr float kSecondsPerLook = kFramesPerLook * rt::Runtime::kFrameSeconds;

/// Half the side of the square that a statue's plinth covers.
constexpr float kPlinthReach = 0.7f;

/// As far as an attacker goes. One that was pushed past the base has nowhere further to go either.
bool IsAtEnemyBase(const Entity& unit) {
    // Allies march towards greater x and enemies towards smaller x. The distance is taken along
    // each side's own march, so one comparison serves both, and it turns negative beyond the base.
    const bool isAlly = unit.Get<FactionComponent>().IsAlly();
    const rt::Vec2 base = isAlly ? LevelGeometry::Mirrored(LevelGeometry::kBase) : LevelGeometry::kBase;
    const float shortOfIt = isAlly ? base.x - unit.GetPosition().x : unit.GetPosition().x - base.x;
    return shortOfIt < 1.5f;
}

// Tells whether the current order gives the unit a reason to move, since standing still is an
// offence only then. On retreat that holds until the rear area is reached, in defence while a
// soldier is off its slot, and in attack until the enemy base is near. Archer towers are exempt
// from the first and last, healers from the last.
bool HasSomewhereToBe(const Entity& unit) {
    switch (unit.EntityManager->ControlOf(unit.Get<FactionComponent>().GetFaction()).Command) {
        case ControlCommand::kRetreat:
            return unit.Type != EntityType::kArcherTower && !unit.Get<FactionComponent>().InRearArea;
        case ControlCommand::kDefense:
            return unit.Find<Soldier>() && unit.Get<Move>().IsOffSlot(unit.Get<Soldier>().DefensePosition.XY());
        case ControlCommand::kAttack:
            return unit.Type != EntityType::kArcherTower && unit.Type != EntityType::kHealer && !IsAtEnemyBase(unit);
    }
    return false;
}

bool IsDrawnInside(const Entity& unit, const rt::Ref<Statue>& statue) {
    if (!statue || !statue->IsAlive) return false;
    // Uses the place where the body is drawn, converted back from the isometric view, and not the
    // unit's logical position.
    const rt::Vec3 drawn = RotationPosition::IsometricToCartesian(unit.Get<HasBody>().Body->GetWorldPosition());
    const rt::Vec3 apart = drawn - statue->GetNode().GetWorldPosition();
    return std::abs(apart.x) < kPlinthReach && std::abs(apart.y) < kPlinthReach;
}

/// What one unit has been doing lately.
class Conduct final : public rt::Component {
public:
    /// Null while there is nothing to complain of.
    const char* FindOffence(const Entity& unit, const LevelView& level) {
        using enum ActionAnimation;
        // The checks run in order and the first offence returns at once, which leaves the later
        // timers untouched. That does no harm, because `Watch` stops looking after one complaint.
        const auto& move = unit.Get<Move>();
        const ActionAnimation animation = unit.Get<RigAnimation>().GetCurrentAnimation();
        const bool isResting = animation == kIdle || animation == kIdle2 || animation == kNone;
        const bool isInGait = animation == kRun || animation == kRunning || animation == kWalk || animation == kGoOut ||
                              animation == kGoBack;
        // Adds one look to the timer while the condition holds and resets it to zero otherwise, so
        // only an unbroken stretch counts: 0.6 seconds of gliding followed by one proper look
        // starts again from 0.
        const auto count = [](float& seconds, bool holds) { return seconds = holds ? seconds + kSecondsPerLook : 0; };

        // A throw's arc rises along y, so a unit in the air stands over the lane that it is to land on.
        const rt::Vec2 ground{unit.GetPosition().x, move.IsThrown() ? move.GetLandingLane() : unit.GetPosition().y};
        const rt::Vec2 fromCenter = ground - LevelGeometry::kCenter;
        // The distance from the centre to one rear area, applied to both ends of the field.
        const float halfLength = LevelGeometry::kCenter.x - LevelGeometry::kRearArea.x;
        if (std::abs(fromCenter.x) > halfLength || std::abs(fromCenter.y) > 5) return "has left the field";
        if (count(gliding_, !move.IsStanding() && isResting) > 0.7f) return "glides";
        if (count(treading_, move.IsStanding() && isInGait) > 0.7f) return "walks on the spot";
        // A much longer limit than the others, because a unit may have to stand for a while even
        // when its order sends it elsewhere.
        if (count(idling_, move.IsStanding() && isResting && HasSomewhereToBe(unit)) > 6) return "is frozen";

        const bool isInStatue = IsDrawnInside(unit, level.AllyStatue) || IsDrawnInside(unit, level.EnemyStatue);
        if (count(trespassing_, isInStatue) > 0.3f) return "walks through a statue";

        // The tally drains by three for each second of the match and stops at zero, so occasional
        // turns are forgotten.
        turns_ = std::max(turns_ - 3 * kSecondsPerLook, 0.0f);
        if (std::exchange(facedForward_, move.IsFaceToForward()) != facedForward_) ++turns_;
        return turns_ > 5 ? "jitters" : nullptr;
    }

private:
    float gliding_ = 0;
    float treading_ = 0;
    float idling_ = 0;
    float trespassing_ = 0;
    float turns_ = 0;
    bool facedForward_ = true;
};

}  // namespace

void Watchdog::Watch(float seconds) {
    if (++frame_ % kFramesPerLook != 0 || !complaint_.empty()) return;

    for (const auto* member : level_.FindComponents<FactionComponent>()) {
        const Entity& unit = member->GetEntity();
        if (!unit.IsAlive || !unit.Find<Whereabouts>()) continue;
        // The component lives on the unit's own node, so its timers belong to that unit and need
        // no table here that would have to be tidied up after deaths.
        Conduct& conduct = unit.Find<Conduct>() ? unit.Get<Conduct>() : unit.GetNode().Add<Conduct>();
        if (const char* offence = conduct.FindOffence(unit, level_)) {
            complaint_ =
                fmt::format("{:.1f} s: {} {} at ({:.1f}, {:.1f}) {} in {}, under the order {}\n{}", seconds,
                            rt::EnumName(member->GetFaction()), rt::EnumName(unit.Type), unit.GetPosition().x,
                            unit.GetPosition().y, offence, rt::EnumName(unit.Get<RigAnimation>().GetCurrentAnimation()),
                            rt::EnumName(level_.entityManager->ControlOf(member->GetFaction()).Command),
                            unit.Get<rt::BehaviorTree>().DescribeState());
            // Only one complaint is kept, so the remaining units need no look.
            return;
        }
    }
}

}  // namespace campaign
