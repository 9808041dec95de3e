#include "engine/entities/Ghost.hpp"

#include "engine/components/HasBody.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

constexpr float kSecondsOnGround = 2;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void Ghost::CloneFromOrigin(const Entity& origin) {
    GetNode().position = origin.GetPosition();
    GetNode().scale = origin.GetNode().scale;
    leavesRuin_ = origin.Type == EntityType::kStatue;
    if (const auto* animation = origin.Find<RigAnimation>()) {
        SetSkin(animation->GetSkin());
        SetSize(animation->GetSize());
    }
    if (const auto* hasBody = origin.Find<HasBody>()) {
        body->scale = hasBody->Body->scale;
        GetNode().position.y += hasBody->GetSidestep();
    }
    UpdatePosition();  // It is drawn once before it starts.
}

void Ghost::SetSkin(std::string skin) const { Get<RigAnimation>().SetSkin(std::move(skin)); }

void Ghost::SetSize(rt::Vec2 size) const { Get<RigAnimation>().SetSize(size); }

void Ghost::SetOnFallToDieCallback(FactionType faction, rt::Ref<IEntityManager> world, FallCallback callback) {
    _factionType = faction;
    _entityManager = std::move(world);
    m_FallToDieCalback = std::move(callback);
}

void Ghost::UpdatePosition() const {
    body->SetWorldPosition(RotationPosition::CartesianToIsometric(GetNode().GetWorldPosition()));
}

void Ghost::OnStart() {
    UpdatePosition();
    FallToDie();
}

void Ghost::FallToDie() {
    const float delay = m_FallToDieCalback ? 0 : kSecondsOnGround;
    const rt::Action vanish{*this, &Ghost::Vanish};
    // The end of the match may hang on this corpse, so a missing animation must not keep it lying.
    if (!Get<RigAnimation>().SetAnimation(ChooseDeath(), {.onEnd = vanish, .delay = delay})) {
        rt::tween::After(delay, vanish);
    } else if (delay > 0) {
        FadeAway();
    }
}

void Ghost::FadeAway() const {
    rt::Rig& rig = Get<RigAnimation>().GetRig();
    rig.onComplete.Add(rig, [&rig](std::string_view) {
        rt::tween::Fade(rig, 0, kFadeSeconds).Delayed(kSecondsOnGround - kFadeSeconds);
    });
}

// A fall that decides something, such as a boss's, is reported the moment it ends; the body still lies on the ground
// and fades as any other instead of vanishing on the spot.
void Ghost::LeaveBody() const {
    rt::Node& left = *body;
    left.SetParent(*GetNode().GetParent(), rt::Keep::WorldPlacement);
    for (rt::Rig* rig : left.FindAllInTree<rt::Rig>()) {
        rt::tween::Fade(*rig, 0, kFadeSeconds).Delayed(kSecondsOnGround - kFadeSeconds);
    }
    rt::tween::After(kSecondsOnGround, {left, [&left] { left.Destroy(); }});
}

// Drawn from the simulation's generator: how long a statue or boss takes to fall decides when the level goes on.
ActionAnimation Ghost::ChooseDeath() const {
    const auto& animation = Get<RigAnimation>();
    if (animation.HadAnimation(ActionAnimation::kCatapultBroken)) return ActionAnimation::kCatapultBroken;
    const auto tossCoin = [] { return rt::SimulationRandom().Below(2) == 0; };
    ActionAnimation death = ActionAnimation::kDie;
    if (!animation.HadAnimation(death)) death = tossCoin() ? ActionAnimation::kDie1 : ActionAnimation::kDie2;
    if (animation.HadAnimation(ActionAnimation::kDie3) && tossCoin()) death = ActionAnimation::kDie3;
    return death;
}

void Ghost::Vanish() {
    if (leavesRuin_) {
        body->SetParent(*GetNode().GetParent(), rt::Keep::WorldPlacement);
    } else if (m_FallToDieCalback) {
        LeaveBody();
    }
    GetNode().Destroy();
    if (_entityManager) m_FallToDieCalback(_factionType, *_entityManager);
}

}  // namespace Tolvane::Engine
