/*
 * Builds the two short shows that play when a battle ends, one for victory and one for defeat.
 * Each Build creates all its nodes up front in their starting pose, hidden, enlarged or out of
 * place, and puts tweens on one sequence that bring them in. Everything is timed around kImpact,
 * the moment the emblem lands: the emblem travels before it, and flashes, particles, shaking,
 * ribbon and crowd follow from it. Nodes added later are drawn in front, so the order of creation
 * matters as much as the times.
 */
#include "menus/match/ResultAnimations.hpp"

#include <array>
#include <cmath>
#include <span>

#include "dialogs/kit/Kit.hpp"
#include "menus/match/Onlookers.hpp"
#include "menus/widgets/Motions.hpp"
#include "runtime/render/ParticleEmitter.hpp"

namespace Tolvane {
namespace {

namespace tween = rt::tween;
using rt::Ease;

// The rays, the ring, the star burst and the glow are centred here too, so they move along with
// the emblem if this changes.
constexpr rt::Vec2 kEmblemPlace{0, 112};
constexpr float kEmblemHeight = 270;
constexpr rt::Vec2 kRibbonPlace{0, -40};
// Both the ribbon's resting scale and the target of its unfurling, so the tweens follow a change
// made here.
constexpr float kRibbonScale = 1.55f;
/// When the emblem strikes.
constexpr float kImpact = 0.45f;

constexpr std::array kConfettiColors{rt::Color::Hex(0xffd84f), rt::Color::Hex(0x3f8ff0), rt::Color::Hex(0xf0503c),
                                     rt::Color::Hex(0x7ad63e), rt::Color::Hex(0xfffbe2)};

// From the outside in, so that those in the middle stand in front.
constexpr std::array<Onlooker, 6> kVictors{{{"Rigs/miner", "Level1", -335, 0.86f, "Cheer"},
                                            {"Rigs/archer", "Level2", 335, 0.86f, "Cheer"},
                                            {"Rigs/wizard", "Level2", -215, 0.88f, "Cheer"},
                                            {"Rigs/spear", "Level2", 215, 0.88f, "Cheer"},
                                            {"Rigs/sword", "Level3", -75, 0.86f, "Cheer"},
                                            {"Rigs/sword", "Level1", 75, 0.86f, "Cheer"}}};
// The distances from the middle all differ, so these rise singly, whereas the victors come up in
// pairs. With a start of 0.85 they begin at 1.0, 1.035, 1.16 and 1.175 seconds.
constexpr std::array<Onlooker, 4> kConquerors{{{"Rigs/giant", "Enemy1", -310, 0.74f, "Cheer"},
                                               {"Rigs/wizard", "Enemy2", 325, 0.9f, "Cheer"},
                                               {"Rigs/archer", "Enemy1", -150, 0.8f, "Cheer"},
                                               {"Rigs/sword", "Enemy2", 185, 0.82f, "Cheer"}}};

rt::ParticleStyle StarBurst() {
    return {.picture = "Textures/Icons/star",
            .burst = 22,
            .lifetime = {0.8f, 1.3f},
            .speed = {500, 950},
            .gravity = {0, -260},
            .drag = 2.2f,
            .size = {20, 46},
            .endScale = 0.4f,
            .spin = {-240, 240}};
}

// `degrees` is the middle of a fan 48 degrees wide: 56 gives 32 to 80. Each colour needs an
// emitter of its own, so the five bursts of 14 make 70 pieces per corner.
rt::ParticleStyle Confetti(rt::Color color, float degrees) {
    return {.picture = "Textures/Effects/confetti",
            .burst = 14,
            .rate = 9,
            .duration = 1.6f,
            .lifetime = {1.6f, 2.4f},
            .direction = {degrees - 24, degrees + 24},
            .speed = {700, 1500},
            .gravity = {0, -260},
            .drag = 1.9f,
            .size = {11, 19},
            .rotation = {0, 360},
            .spin = {-520, 520},
            .color = color,
            .fadeOut = 0.2f};
}

// The range from -10 to 190 degrees covers the upper half and a little more, so the cloud rolls
// out sideways along the ground as well as up.
rt::ParticleStyle Dust() {
    return {.picture = "Textures/Effects/smoke",
            .burst = 18,
            .lifetime = {0.9f, 1.6f},
            .area = {260, 30},
            .direction = {-10, 190},
            .speed = {160, 480},
            .drag = 2.6f,
            .size = {70, 130},
            .endScale = 1.8f,
            .rotation = {0, 360},
            .spin = {-40, 40},
            .color = rt::Color::Hex(0x8a7668, 0.7f),
            .fadeOut = 0.7f};
}

// Without drag, only gravity bends the flight. A piece thrown straight up at 700 turns after 700 /
// 1300, about 0.54 seconds, and is back at its starting height after about 1.08.
rt::ParticleStyle Debris() {
    return {.picture = "Textures/Effects/debris_1",
            .burst = 16,
            .lifetime = {0.9f, 1.4f},
            .area = {200, 20},
            .direction = {25, 155},
            .speed = {320, 700},
            .gravity = {0, -1300},
            .size = {12, 28},
            .spin = {-400, 400}};
}

// There is no burst, only a steady 45 a second over a wide strip, so the embers build up gradually
// instead of starting with a puff.
rt::ParticleStyle Embers() {
    return {.picture = "Textures/Effects/ember",
            .blend = rt::Blend::Additive,
            .rate = 45,
            .lifetime = {1.5f, 2.8f},
            .area = {1400, 160},
            .direction = {65, 100},
            .speed = {90, 240},
            .size = {8, 20},
            .endScale = 0.3f,
            .color = rt::Color::Hex(0xffa23c),
            .endColor = rt::Color::Hex(0xe0381c)};
}

// Wraps the start of an emitter in a tween without length, so that it can take a place on a
// sequence like any other step.
rt::Tween PlayEffect(rt::ParticleEmitter& effect) { return tween::After(0, {effect, &rt::ParticleEmitter::Play}); }

rt::Node& AddEmblem(ui::Parent parent, const char* icon) {
    auto& emblem = ui::AddImage(parent, "Emblem", kit::Icon(icon)).Height(kEmblemHeight);
    return emblem.At(kEmblemPlace.x, kEmblemPlace.y).GetNode();
}

rt::Node& AddRibbon(ui::Parent parent, const char* key, kit::Hue hue) {
    return kit::Ribbon(parent, "Title", key, hue).At(kRibbonPlace.x, kRibbonPlace.y).GetNode();
}

/// They spring up from below the screen one after another, the middle first.
void AddCrowd(ui::Parent parent, const rt::Sequence& show, std::span<const Onlooker> crowd, float start) {
    constexpr float kDepth = 330;
    auto& ground = ui::AddArea(parent, "Crowd").At(ui::kBottom, 0, 14);
    for (const Onlooker& onlooker : crowd) {
        rt::Node& node = AddOnlooker(ground, onlooker);
        // AddOnlooker has put the figure on the ground, and this sinks it out of sight until its
        // turn. Only the height changes, so its horizontal place stays.
        node.position.y = -kDepth;
        // Every 100 units from the middle add 0.1 seconds. With a start of 0.6, the victors at 75
        // rise at 0.675 and those at 335 at 0.935.
        show.At(start + std::abs(onlooker.x) / 1000, tween::Field(node, node.position.y, 0, 0.4f).Eased(Ease::OutBack));
    }
}

// Swings the node around its origin with a strength that shrinks to nothing. It overwrites the
// position, so it suits a node that rests at zero, as both stages do. With a reach of 20, the
// strength is 10 halfway through, and at the end the node is back in place.
rt::Tween Shake(rt::Node& node, float reach) {
    const auto jolt = [&node, reach](float share) {
        const float strength = reach * (1 - share);
        node.position = {std::sin(share * 43) * strength * 0.6f, -std::sin(share * 31) * strength, 0};
    };
    return tween::Progress(node, 0.4f, jolt).Eased(Ease::Linear);
}

}  // namespace

void DialogVictoryAnim::Build() {
    const rt::Sequence show(*this);
    // Runs on unscaled time, so slowed game time does not stretch the show. The timer that hides
    // the dialog counts the game clock instead.
    show.In(rt::TimeBase::Unscaled);
    ui::AddSolid(*this, "Dusk", rt::Color::Hex(0x101c3a, 0.5f));
    rt::Node& stage = ui::AddArea(*this, "Stage").GetNode();

    rt::Node& rays = kit::Rays(stage, 820).At(kEmblemPlace.x, kEmblemPlace.y).GetNode();
    // At zero scale the rays stay invisible until the impact opens them.
    rays.scale = {};
    show.At(kImpact, tween::Scale(rays, 1, 0.5f).Eased(Ease::OutCubic));

    auto& wave = ui::AddImage(stage, "Wave", "Textures/Effects/ring").Sized(900).At(kEmblemPlace.x, kEmblemPlace.y);
    wave.Tinted(kit::kCream).GetNode().scale = {};
    show.At(kImpact, tween::Scale(wave.GetNode(), 1, 0.55f).Eased(Ease::OutCubic));
    // Lasts as long as the ring's growth, so it has faded out just as it reaches full size.
    show.At(kImpact, tween::Fade(wave, 0, 0.55f));
    show.At(kImpact, PlayEffect(AddEffect(stage, StarBurst(), kEmblemPlace)));

    rt::Node& emblem = AddEmblem(stage, "emblem_victory");
    emblem.scale = {3.2f, 3.2f};
    emblem.rotation = -16;
    kit::Sparkles(emblem, {380, 240});
    // The emblem shrinks from 3.2 to 0.9 as if falling away from the viewer, and the elastic tween
    // from the impact on springs it back to 1.
    show.At(0, tween::Scale(emblem, 0.9f, kImpact).Eased(Ease::InCubic));
    show.At(0, tween::Rotate(emblem, 0, kImpact).Eased(Ease::InCubic));
    show.At(kImpact, tween::Scale(emblem, 1, 0.8f).Eased(Ease::OutElastic));
    // Starts at 1.25, when the spring has ended, so that two tweens never pull at the scale
    // together. It would last until 3.25, and so still swells when the dialog hides after three
    // seconds at normal speed.
    show.At(kImpact + 0.8f, tween::Scale(emblem, 1.06f, 2).Eased(Ease::InOutSine));
    // Only the stage shakes. The crowd and the cannons hang on the dialog itself and stay put.
    show.At(kImpact, Shake(stage, 9));

    rt::Node& ribbon = AddRibbon(stage, "victory", kit::Hue::kBlue);
    ribbon.scale = {0, kRibbonScale};
    show.At(kImpact + 0.1f, tween::Scale(ribbon, kRibbonScale, 0.4f).Eased(Ease::OutBack));

    AddCrowd(*this, show, kVictors, kImpact + 0.15f);

    // The angles mirror each other around the vertical, 180 - 56 = 124, so both corners fire up
    // and inwards.
    for (const auto& [corner, degrees] : {std::pair{ui::kBottomLeft, 56.0f}, std::pair{ui::kBottomRight, 124.0f}}) {
        rt::Node& cannon = ui::AddArea(*this, "Cannon").At(corner).GetNode();
        for (const rt::Color color : kConfettiColors) {
            show.At(kImpact, PlayEffect(AddEffect(cannon, Confetti(color, degrees))));
        }
    }
}

void DialogDefeatedAnim::Build() {
    constexpr rt::Vec2 kGround{0, 10};
    constexpr float kFallHeight = 420;

    const rt::Sequence show(*this);
    show.In(rt::TimeBase::Unscaled);
    auto& gloom = ui::AddSolid(*this, "Gloom", rt::Color::Hex(0x1a0606, 0.45f));
    // A red flash of 0.06 seconds, after which the next tween darkens the screen beyond its first
    // shade. That one starts exactly where this ends, so they do not compete for the tint.
    show.At(kImpact, tween::Tint(gloom, rt::Color::Hex(0x9c1408, 0.6f), 0.06f));
    show.At(kImpact + 0.06f, tween::Tint(gloom, rt::Color::Hex(0x1f0707, 0.72f), 0.7f));
    show.At(0, PlayEffect(AddEffect(GetNode(), Embers(), {0, -270})));

    rt::Node& stage = ui::AddArea(*this, "Stage").GetNode();
    auto& glow = ui::AddImage(stage, "Glow", "Textures/Effects/glow").Sized(640).At(kEmblemPlace.x, kEmblemPlace.y);
    // Tinted with no opacity, so the glow is there but unseen until the fade brings it up to 0.6.
    glow.Tinted(rt::Color::Hex(0xe0381c, 0));
    show.At(kImpact, tween::Fade(glow, 0.6f, 0.5f));
    show.At(kImpact, PlayEffect(AddEffect(stage, Dust(), kGround)));

    rt::Node& emblem = AddEmblem(stage, "emblem_defeat");
    // Lifted from its resting place, to which the move below brings it back exactly at the impact.
    emblem.position.y += kFallHeight;
    emblem.rotation = 14;
    show.At(0, tween::Move(emblem, {kEmblemPlace, 0}, kImpact).Eased(Ease::InCubic));
    show.At(0, tween::Rotate(emblem, 0, kImpact).Eased(Ease::InQuad));
    // The landing squashes the shield, wider and flatter, before the elastic tween returns it to
    // its shape.
    show.At(kImpact, tween::Scale(emblem, {1.12f, 0.86f}, 0.06f));
    show.At(kImpact + 0.06f, tween::Scale(emblem, 1, 0.5f).Eased(Ease::OutElastic));
    show.At(kImpact, Shake(stage, 20));
    show.At(kImpact, PlayEffect(AddEffect(stage, Debris(), kGround)));

    // The banner unfurls, holds for a moment, and sags at one end.
    rt::Node& ribbon = AddRibbon(stage, "defeat", kit::Hue::kRed);
    // Flat in height, so it opens downwards, while the victory ribbon starts without width and
    // opens sideways.
    ribbon.scale = {kRibbonScale, 0};
    show.At(kImpact + 0.15f, tween::Scale(ribbon, kRibbonScale, 0.3f).Eased(Ease::OutBack));
    show.At(1.5f, tween::Rotate(ribbon, -5, 0.6f).Eased(Ease::OutBounce));

    AddCrowd(*this, show, kConquerors, kImpact + 0.4f);
}

}  // namespace Tolvane
