/*
 * Builds the particle styles for blows, boosters, gold, spells and stone. Each function returns a
 * fresh description and keeps no state, so the caller decides where and when it plays. A style
 * sets either a burst, for effects that go off at once, or a rate, for those that keep emitting.
 * Sizes, areas and speeds are in pixels, so arguments given in world units are converted first.
 */
#include "engine/entities/UnitEffects.hpp"

namespace Tolvane::Engine::UnitEffects {
namespace {

// Multiply a length in world units by this to get pixels.
constexpr float kPixelsPerUnit = 1 / rt::kWorldPixel;
constexpr rt::Color kGold = rt::Color::Hex(0xffd84a);
constexpr rt::Color kPaleGold = rt::Color::Hex(0xfff3c0);
constexpr rt::Color kDust = rt::Color::Hex(0xe2cfa6, 0.85f);

}  // namespace

rt::ParticleStyle HitFlash() {
    return {.picture = "Textures/Effects/impact",
            .burst = 1,
            .lifetime = {0.12f, 0.18f},
            .area = {16, 24},
            .size = {48, 64},
            .endScale = 1.3f,
            .rotation = {0, 360},
            .color = rt::Color::Hex(0xffffff),
            .fadeIn = 0,
            .fadeOut = 0.6f};
}

// White on sand would hardly show, so the sparks are hot gold cooling to orange.
rt::ParticleStyle HitSparks() {
    // The high starting speed is eaten up by the drag, so the sparks shoot out and slow down
    // within their short life, turned along their flight.
    return {.picture = "Textures/Effects/spark",
            .burst = 7,
            .lifetime = {0.22f, 0.36f},
            .area = {20, 30},
            .speed = {240, 440},
            .drag = 5,
            .size = {32, 48},
            .endScale = 0.4f,
            .facesMotion = true,
            .color = kGold,
            .endColor = rt::Color::Hex(0xff7a1a),
            .fadeIn = 0};
}

// Only the area follows the height: a unit 2 high gets flames over 0.9 by 1 world units. Rate,
// speed and flame size stay fixed, so a taller unit has the same number of flames spread more
// thinly.
rt::ParticleStyle BoosterAura(float height) {
    return {.picture = "Textures/Effects/flame",
            .blend = rt::Blend::Additive,
            .rate = 16,
            .lifetime = {0.5f, 0.8f},
            .area = {height * 0.45f * kPixelsPerUnit, height * 0.5f * kPixelsPerUnit},
            .direction = {85, 95},
            .speed = {70, 130},
            .size = {20, 36},
            .endScale = 0.3f,
            .color = rt::Color::Hex(0xffc266, 0.8f),
            .fadeIn = 0.2f};
}

// Gravity turns the chips round before they vanish. One thrown straight up at 320 peaks after
// about 0.29 seconds, some 47 pixels up, and even the shortest life of 0.35 lets it start to fall.
rt::ParticleStyle GoldChips() {
    return {.picture = "Textures/Effects/gold_chip",
            .burst = 4,
            .lifetime = {0.35f, 0.55f},
            .direction = {50, 130},
            .speed = {180, 320},
            .gravity = {0, -1100},
            .size = {10, 17},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .fadeIn = 0,
            .fadeOut = 0.25f};
}

rt::ParticleStyle GoldRush() {
    return {.picture = "Textures/Effects/sparkle",
            .rate = 12,
            .lifetime = {0.5f, 0.8f},
            .area = {90, 120},
            .direction = {80, 100},
            .speed = {40, 100},
            .size = {18, 34},
            .endScale = 0.3f,
            .spin = {-120, 120},
            .color = kGold};
}

// Sparse on purpose of its numbers: 1.5 a second, each living about 0.75 seconds, leaves roughly
// one sparkle showing at a time.
rt::ParticleStyle Glitter() {
    return {.picture = "Textures/Effects/sparkle",
            .rate = 1.5f,
            .lifetime = {0.6f, 0.9f},
            .area = {110, 60},
            .size = {20, 34},
            .spin = {-60, 60},
            .color = kPaleGold,
            .fadeIn = 0.4f,
            .fadeOut = 0.5f,
            .followsNode = true};
}

// The sparkles start white and take on the given colour as they age, so one style serves
// differently coloured spells.
rt::ParticleStyle Conjuring(rt::Color color) {
    return {.picture = "Textures/Effects/sparkle",
            .burst = 12,
            .lifetime = {0.4f, 0.8f},
            .area = {70, 90},
            .direction = {20, 160},
            .speed = {60, 200},
            .drag = 2,
            .size = {18, 36},
            .endScale = 0.2f,
            .spin = {-180, 180},
            .color = rt::kWhite,
            .endColor = color};
}

// A wider blow throws more dust, farther and faster, while the size and life of a puff stay the
// same. The cast cuts off the fraction: a radius of 1.5 gives 9 puffs, 0.9 gives 5, and anything
// below a sixth gives none.
rt::ParticleStyle BlowDust(float radius) {
    const float pixels = radius * kPixelsPerUnit;
    return {.picture = "Textures/Effects/dust",
            .burst = static_cast<int>(radius * 6),
            .lifetime = {0.45f, 0.85f},
            .area = {pixels * 0.7f, pixels * 0.3f},
            .direction = {0, 180},
            .speed = {pixels * 0.6f, pixels * 1.7f},
            .drag = 4,
            .size = {50, 90},
            .endScale = 1.6f,
            .spin = {-50, 50},
            .color = kDust,
            .fadeOut = 0.7f};
}

// The ring ends as wide as the blow. Its starting size is the diameter divided by kGrowth, and
// endScale multiplies it back: for a radius of 2 it grows from 0.8 to 4 world units across. Both
// places must use the same factor.
rt::ParticleStyle Shockwave(float radius) {
    constexpr float kGrowth = 5;
    return {.picture = "Textures/Effects/shockwave",
            .burst = 1,
            .lifetime = {0.35f},
            .size = {2 * radius * kPixelsPerUnit / kGrowth},
            .endScale = kGrowth,
            .color = kPaleGold,
            .fadeIn = 0,
            .fadeOut = 0.7f};
}

rt::ParticleStyle StoneChips() {
    return {.picture = "Textures/Effects/debris_1",
            .burst = 3,
            .lifetime = {0.45f, 0.7f},
            .area = {150, 120},
            .direction = {30, 150},
            .speed = {160, 360},
            .gravity = {0, -1300},
            .size = {12, 26},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .fadeIn = 0,
            .fadeOut = 0.2f};
}

// The long lives make the low rate enough: 0.6 a second at about 4.5 seconds each keeps two or
// three beams overlapping, so the light doesn't go out between them.
rt::ParticleStyle SunBeam() {
    return {.picture = "Textures/Effects/sun_beam",
            .blend = rt::Blend::Additive,
            .rate = 0.6f,
            .lifetime = {4, 5},
            .area = {70, 10},
            .size = {320, 380},
            .rotation = {-5, 5},
            .color = kPaleGold.WithAlpha(0.22f),
            .fadeIn = 0.45f,
            .fadeOut = 0.45f,
            .followsNode = true};
}

}  // namespace Tolvane::Engine::UnitEffects
