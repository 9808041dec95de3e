#pragma once

#include <vector>

#include "runtime/core/Clock.hpp"
#include "runtime/render/Drawable.hpp"
#include "runtime/render/Painter.hpp"

namespace rt {

/// Bounds between which each particle draws its own value.
struct Spread {
    float min = 0;
    float max = min;
};

/// The look of a particle effect. Lengths are picture pixels, so one style serves the world and the interface.
struct ParticleStyle {
    Picture picture;
    Blend blend = Blend::Normal;

    int burst = 0;       ///< Released at once by `Play`.
    float rate = 0;      ///< Released each second while playing.
    float duration = 0;  ///< Seconds after which a steady flow stops by itself; 0 for never.
    Spread lifetime{1};

    Vec2 area;                 ///< The size of the ellipse around the node in which particles appear.
    Spread direction{0, 360};  ///< Degrees; 90 is up.
    Spread speed;
    Vec2 gravity;
    float drag = 0;  ///< How fast the starting speed dies away, per second.

    Spread size{16};  ///< The picture's width at birth.
    float endScale = 1;
    Spread rotation;
    Spread spin;               ///< Degrees a second.
    bool facesMotion = false;  ///< Turns the picture's right-hand side the way it flies.

    Color color;
    Color endColor = color;
    float fadeIn = 0.1f;   ///< The share of its life in which a particle appears.
    float fadeOut = 0.4f;  ///< The share in which it vanishes.

    /// Whether particles move with the node after their birth, or stay behind.
    bool followsNode = false;
};

/// Plays a particle effect at its node. It uses the decoration generator, so it never affects play.
class ParticleEmitter final : public Drawable {
public:
    explicit ParticleEmitter(ParticleStyle style = {}) : style(style) {}

    ParticleStyle style;
    bool playOnEnable = false;
    /// `Play` begins as if the flow had been running for long.
    bool prewarm = false;
    /// Destroys the node when the effect has played and its last particle is gone.
    bool destroyWhenDone = false;
    TimeBase timeBase = TimeBase::Scaled;

    /// Releases the burst, and starts the flow unless it is running.
    void Play();
    /// Ends the flow; the particles in the air live on.
    void Stop() { flowing_ = false; }
    void Clear() { particles_.clear(); }

    bool IsPlaying() const { return flowing_ || !particles_.empty(); }
    std::size_t GetParticleCount() const { return particles_.size(); }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Draw(Painter& painter, const Placement& placement) override;

private:
    /// Only what is settled at birth, and the age: the rest follows from these when it is drawn.
    struct Particle {
        Affine birthplace;
        Vec2 offset;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };

    void Release(float age);
    void Flow(float seconds);

    std::vector<Particle> particles_;
    float flowTime_ = 0;
    float owed_ = 0;
    bool flowing_ = false;
    bool played_ = false;
};

}  // namespace rt
