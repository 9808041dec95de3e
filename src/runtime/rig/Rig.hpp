#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/Clock.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/render/Drawable.hpp"

namespace rt {

class RigPoser;
struct RigClip;
struct RigData;
struct RigSkin;

/// A jointed figure that plays one named animation at a time, in the world or on a canvas (docs/rigs.md).
/// Its clock, events and completions run whether it is drawn or not; a pose is worked out only for drawing.
class Rig final : public Drawable {
public:
    /// By asset path without extension, such as "Rigs/sword". It starts at rest, in its first skin.
    explicit Rig(std::string_view path);
    explicit Rig(std::shared_ptr<const RigData> data);
    ~Rig() override;

    /// 2 plays twice as fast; 0 or less holds the animation.
    float timeScale = 1;
    TimeBase timeBase = TimeBase::Scaled;
    Color color;

    /// Raised with an event's name as the animation passes it. A handler may play another animation, and then
    /// nothing more of the old one is reported.
    Signal<std::string_view> onEvent;
    /// Raised with the animation's name at its end, and at the end of every loop.
    Signal<std::string_view> onComplete;

    /// Starts from the beginning, fading over from what was shown. One that does not loop holds its last pose.
    /// Answers false and changes nothing when the rig has no such animation.
    bool Play(std::string_view animation, bool loop = false);
    /// Back to rest, without a completion.
    void Stop();

    bool HasAnimation(std::string_view animation) const;
    /// Empty at rest.
    std::string_view GetAnimation() const;
    bool IsPlaying() const { return playing_; }
    /// Seconds into the animation, or into its current loop.
    float GetTime() const { return time_; }

    /// An empty name is the first skin. An unknown one is logged, changes nothing and answers false.
    bool SetSkin(std::string_view skin);
    const std::string& GetSkin() const;

    /// Tints the figure for a moment, on top of `color`: it has been struck.
    void Flash(Color tint);

    /// What the figure covers at rest, in pixels around its node: for fitting it into a card.
    Rect GetBounds() const;

    /// Moves the animation on. The frame does this for every running rig; call it to skip ahead.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter, const Placement& placement) override;

private:
    friend class RigPlayer;

    /// Answers false when a handler has played something else.
    bool RaiseEventsUpTo(float time);

    std::shared_ptr<const RigData> data_;
    const RigSkin* skin_;
    const RigClip* clip_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    std::size_t nextEvent_ = 0;
    std::uint32_t playCount_ = 0;

    double age_ = 0;
    double flashEnd_ = 0;
    Color flash_;
    std::size_t playerIndex_ = 0;
    std::unique_ptr<RigPoser> poser_;  ///< Made when the rig is first drawn.
};

}  // namespace rt
