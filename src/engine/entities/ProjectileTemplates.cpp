/*
 * Builds the nodes of the arrow, the two spells and the beam from components, and registers each
 * builder under its template name. AddProjectileParts gives them all updating, a faction, a pool
 * id and a damage dealer; the arrow and the beam add a collider and contact damage, while the
 * spells share AddSpell. Pooled nodes may serve either side in turn, so looks that depend on the
 * side are set through OnEachUse when a use begins, not while building.
 */
#include "engine/entities/ProjectileTemplates.hpp"

#include "engine/collision/Colliders.hpp"
#include "engine/components/ArrowMove.hpp"
#include "engine/components/CollisionDetector.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Poolable.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Updater.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/entities/Ray.hpp"
#include "runtime/render/ParticleEmitter.hpp"
#include "runtime/render/Sprite.hpp"
#include "runtime/render/Trail.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {
namespace {

/// In front of the figures, and behind their health bars.
constexpr int kEffectLayer = 2;
// Sizes the beam's picture, its collider and the Ray's maxLength alike, so the three agree before
// the first layout.
constexpr float kLongestRay = 13;
constexpr rt::Color kRayColor = rt::Color::Hex(0x7fe3ff);

// Must run before OnEachUse, which gets the Updater and the FactionComponent added here.
template <typename Dealer>
void AddProjectileParts(rt::Node& node, std::string poolId) {
    node.Add<Updater>();
    node.Add<FactionComponent>();
    node.Add<Poolable>(std::move(poolId));
    node.Add<Dealer>();
}

void AddContactDamage(rt::Node& node) {
    node.Add<Shootable>();
    node.Add<CollisionDetector>();
}

/// Lets a pooled projectile dress for the side that uses it this time.
template <typename Dress>
void OnEachUse(rt::Node& node, Dress dress) {
    // Held by reference and asked when the use begins, because the side isn't settled while the
    // template is being built.
    const auto& faction = node.Get<FactionComponent>();
    node.Get<Updater>().OnBegin({faction, [&faction, dress] { dress(faction.IsEnemy()); }});
}

void BuildArrow(rt::Node& node) {
    node.Add<Arrow>();
    AddProjectileParts<InstantDamageDealer>(node, "Arrow");
    AddCollider(node, ColliderKind::kProjectile, {0.4f, 0.2f});
    AddContactDamage(node);

    rt::Node& body = node.AddChild("Body");
    auto& trail = body.Add<rt::Trail>();
    trail.color = rt::Color::Hex(0xfff1c2, 0.7f);
    trail.SetEnabled(false);
    auto& sprite = body.Add<rt::Sprite>();
    node.Add<HasBody>(body);
    node.Add<ArrowMove>(body);
    // The sprite is created without a picture and first gets one here. Both sides are written out,
    // so an arrow that last flew for the enemy changes back.
    OnEachUse(node, [&sprite](bool enemy) {
        sprite.picture = enemy ? "Textures/Figures/arrow_enemy" : "Textures/Figures/arrow";
    });
}

// Returns the animation so that a builder can add its own hook: BuildMagic picks a skin by side,
// while BuildHealee looks the same for both and ignores it.
template <typename Dealer>
RigAnimation& AddSpell(rt::Node& node, std::string poolId, std::string_view rigPath) {
    node.Add<Magic>();
    AddProjectileParts<Dealer>(node, std::move(poolId));

    rt::Node& body = node.AddChild("Body");
    auto& rig = body.Add<rt::Rig>(rigPath);
    rig.layer = kEffectLayer;
    node.Add<HasBody>(body);
    auto& animation = node.Add<RigAnimation>(rig);
    OnEachUse(node, [&animation](bool) { animation.SetAnimation(ActionAnimation::kIdle, {.loop = true}); });
    return animation;
}

void BuildMagic(rt::Node& node) {
    RigAnimation& animation = AddSpell<MagicDamageDealer>(node, "Magic", "Rigs/magic");
    OnEachUse(node, [&animation](bool enemy) { animation.SetSkin(enemy ? "Enemy0" : "Level0"); });
}

void BuildHealee(rt::Node& node) { AddSpell<HealerDamageDealer>(node, "Healee", "Rigs/heal"); }

rt::Sprite& AddLight(rt::Node& node, const char* picture, rt::Vec2 size) {
    auto& light = node.Add<rt::Sprite>(picture);
    light.size = size;
    light.color = kRayColor;
    light.blend = rt::Blend::Additive;
    light.layer = kEffectLayer;
    return light;
}

void BuildLaserRay(rt::Node& node) {
    rt::Node& pictures = node.AddChild("Pictures");
    rt::Node& body = pictures.AddChild("Body");
    // A quarter turn lays the picture's width along the ray's y axis, which is why Ray::LayOut
    // writes the beam's length into the sprite's x size.
    body.rotation = 90;
    // AddLight makes everything additive; the beam itself goes back to normal blending, so just
    // the glow and the sparks add their light.
    AddLight(body, "Textures/Effects/beam", {kLongestRay, 0.4f}).blend = rt::Blend::Normal;

    rt::Node& head = pictures.AddChild("Head");
    AddLight(head, "Textures/Effects/glow", {1.3f, 1.3f});
    auto& sparks = head.Add<rt::ParticleEmitter>(rt::ParticleStyle{
        .picture = "Textures/Effects/spark",
        .blend = rt::Blend::Additive,
        .rate = 40,
        .lifetime = {0.2f, 0.4f},
        .speed = {120, 320},
        .size = {14, 28},
        .facesMotion = true,
        .color = kRayColor,
    });
    sparks.playOnEnable = true;
    sparks.layer = kEffectLayer;

    // Head and body must share a parent of their own, since Ray::Project turns and stretches that
    // parent. Were they placed directly below the ray's node, the collider's node would be
    // distorted instead.
    node.Add<Ray>(head, body, kLongestRay);
    AddProjectileParts<CastDamageDealer>(node, "LaserRay");
    // Long along y, the axis in which the Ray points and resizes it. Kinematic, because the Ray
    // turns its node itself and physics forces mustn't move it.
    AddCollider(node, ColliderKind::kProjectile, {0.2f, kLongestRay}).type = rt::BodyType::Kinematic;
    AddContactDamage(node);
}

}  // namespace

// Has to run before anything is created from these names.
void RegisterProjectileTemplates() {
    rt::RegisterTemplate(std::string(kArrowTemplate), BuildArrow);
    rt::RegisterTemplate(std::string(kMagicTemplate), BuildMagic);
    rt::RegisterTemplate(std::string(kHealeeTemplate), BuildHealee);
    rt::RegisterTemplate(std::string(kLaserRayTemplate), BuildLaserRay);
}

}  // namespace Tolvane::Engine
