/*
 * Releases particles at a node, ages them and draws them. Release settles a particle's random
 * values once; Draw works out its place, turn, size and colour from those and its age, so no
 * motion is added up from frame to frame. Play starts the flow and wakes the updates, and OnUpdate
 * puts them to sleep once neither flow nor particles are left. Ending the flow lets the particles
 * live out their time, while disabling drops them.
 */
#include "runtime/render/ParticleEmitter.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {
namespace {

float Pick(Spread spread) { return DecorationRandom().Between(spread.min, spread.max); }

Vec2 Heading(float degrees) { return Affine::Place({}, degrees).xAxis; }

float Visibility(const ParticleStyle& style, float lived) {
    const float appearing = style.fadeIn > 0 ? lived / style.fadeIn : 1;
    const float vanishing = style.fadeOut > 0 ? (1 - lived) / style.fadeOut : 1;
    // With the default shares a particle is at full strength from 0.1 to 0.6 of its life; at 0.8
    // it shows (1 - 0.8) / 0.4 = 0.5.
    return Clamp01(std::min(appearing, vanishing));
}

}  // namespace

void ParticleEmitter::Play() {
    played_ = true;
    ResumeUpdates();
    for (int count = 0; count < style.burst; ++count) Release(0);
    if (style.rate <= 0 || flowing_) return;
    flowing_ = true;
    flowTime_ = 0;
    // Releases a longest lifetime's worth at once, with ages spread over that time; Release drops
    // those that would be dead by now.
    if (prewarm) Flow(style.lifetime.max);
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::OnUpdate() {
    if (!IsPlaying()) {
        if (played_ && destroyWhenDone) GetNode().Destroy();
        PauseUpdates();  // Until it plays again: a unit carries several that are idle nearly always.
        return;
    }
    const float seconds = GetClock().Delta(timeBase);
    // Ageing comes before the flow, because Flow already gives new particles their age within this
    // frame.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!flowing_) return;

    Flow(seconds);
    flowTime_ += seconds;
    if (style.duration > 0 && flowTime_ >= style.duration) Stop();
}

void ParticleEmitter::Flow(float seconds) {
    owed_ += style.rate * seconds;
    while (owed_ >= 1) {
        owed_ -= 1;
        // At a rate of 20 and a frame of 0.125 s, 2.5 are owed: two leave, aged 0.075 s and 0.025
        // s, and 0.5 waits for the next frame.
        Release(owed_ / style.rate);
    }
}

void ParticleEmitter::Release(float age) {
    const float lifetime = Pick(style.lifetime);
    if (age >= lifetime) return;
    // The square root spreads particles evenly over the disc; a plain share would crowd them at
    // its centre.
    const Vec2 inUnitDisc = Heading(Pick({0, 360})) * std::sqrt(Pick({0, 1}));
    particles_.push_back({.birthplace = GetNode().GetWorldTransform(),
                          .offset = inUnitDisc * style.area / 2,
                          .velocity = Heading(Pick(style.direction)) * Pick(style.speed),
                          .size = Pick(style.size),
                          .rotation = Pick(style.rotation),
                          .spin = Pick(style.spin),
                          .lifetime = lifetime,
                          .age = age});
}

void ParticleEmitter::Draw(Painter& painter, const Placement& placement) {
    if (!style.picture) return;
    const Affine fromPixels = Affine::Place({}, 0, {placement.pixelSize, placement.pixelSize});
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float lived = age / particle.lifetime;
        const float speedLeft = std::exp(-style.drag * age);
        // The distance is the integral of the decaying speed. Without drag that formula would
        // divide by zero, so the age itself serves. Drag does not slow the fall.
        const float flightTime = style.drag > 0 ? (1 - speedLeft) / style.drag : age;
        const Vec2 position = particle.offset + particle.velocity * flightTime + style.gravity * (age * age / 2);

        float rotation = particle.rotation + particle.spin * age;
        if (style.facesMotion) {
            const Vec2 velocity = particle.velocity * speedLeft + style.gravity * age;
            rotation += std::atan2(velocity.y, velocity.x) / kRadiansPerDegree;
        }
        const float scale = particle.size * Lerp(1.0f, style.endScale, lived) / style.picture.GetSize().x;
        Color color = Lerp(style.color, style.endColor, lived);
        color.a *= Visibility(style, lived);

        const Affine emitter =
            style.followsNode ? placement.nodeToScreen : placement.worldToScreen * particle.birthplace;
        painter.Draw(emitter * fromPixels * Affine::Place(position, rotation, {scale, scale}), style.picture, color,
                     style.blend);
    }
}

}  // namespace rt
