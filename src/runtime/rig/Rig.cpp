/*
 * Plays the clips of a rig and draws the pose they give. A global player advances the enabled rigs
 * once a frame; `Advance` moves the time and raises events and completions, while `Draw` hands the
 * current moment to a poser. `Stop`, and through it each successful `Play`, raises `playCount_`,
 * by which the loops notice that a handler has changed the animation.
 */
#include "runtime/rig/Rig.hpp"

#include <cmath>
#include <vector>

#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/rig/RigPoser.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {

/// Advances the running rigs once a frame, in the order in which they began to run.
class RigPlayer final : public Object {
public:
    RigPlayer() { OnPhase(Phase::Rigs).Add(*this, &RigPlayer::AdvanceAll); }

    void Add(Rig& rig) {
        rig.playerIndex_ = rigs_.size();
        rigs_.push_back(&rig);
    }

    /// Leaves a gap, because a rig's handler may be the caller.
    void Remove(const Rig& rig) {
        rigs_[rig.playerIndex_] = nullptr;
        hasGaps_ = true;
    }

private:
    void AdvanceAll() {
        // Gaps are closed only here, before the loop, so no index shifts while rigs are advancing.
        if (hasGaps_) CloseGaps();
        const Clock& clock = GetClock();
        // A rig that a handler adds during the pass waits for the next one. Access is by index
        // because adding may move the vector's storage.
        const std::size_t count = rigs_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (Rig* rig = rigs_[index]) rig->Advance(clock.Delta(rig->timeBase));
        }
    }

    void CloseGaps() {
        std::erase(rigs_, nullptr);
        for (std::size_t index = 0; index < rigs_.size(); ++index) rigs_[index]->playerIndex_ = index;
        hasGaps_ = false;
    }

    std::vector<Rig*> rigs_;
    bool hasGaps_ = false;
};

namespace {

constexpr float kFlashSeconds = 0.22f;

/// Room for whatever an animation swings, throws or drops outside the resting figure.
Rect ReachOf(const Rect& bounds) {
    // A resting figure of 40 by 100 gets a square of 300 around its centre.
    const float side = 3 * std::max(bounds.width, bounds.height);
    return Rect::Around(bounds.Center(), {side, side});
}

// Keeps only `share` of the mapping's rotation, turning about its origin. The angle is read from
// the y axis: at 30 degrees and a share of 0.2, a turn by -24 leaves 6.
Affine WithShareOfRotation(const Affine& mapping, float share) {
    if (share == 1 || mapping.yAxis.x == 0) return mapping;
    const float degrees = std::atan2(-mapping.yAxis.x, mapping.yAxis.y) / kRadiansPerDegree;
    return Affine::Place(mapping.origin, degrees * (share - 1)) * Affine{mapping.xAxis, mapping.yAxis, {}};
}

}  // namespace

Rig::Rig(std::string_view path) : Rig(RigData::Load(path)) {}

// `data_` is declared before `skin_`, so it is set by the time `skin_` points into it, and it
// keeps that skin alive. `RigReader` leaves at least one skin.
Rig::Rig(std::shared_ptr<const RigData> data) : data_(std::move(data)), skin_(&data_->skins.front()) {}

// Defined here because destroying `poser_` needs the complete `RigPoser`.
Rig::~Rig() = default;

bool Rig::Play(std::string_view animation, bool loop) {
    const RigClip* clip = data_->FindClip(animation);
    if (!clip) return false;
    // Comes after the look-up, so an unknown name leaves the present animation alone.
    Stop();
    clip_ = clip;
    loop_ = loop;
    playing_ = true;
    return true;
}

void Rig::Stop() {
    clip_ = nullptr;
    playing_ = false;
    time_ = 0;
    nextEvent_ = 0;
    ++playCount_;
}

bool Rig::HasAnimation(std::string_view animation) const { return data_->FindClip(animation) != nullptr; }

std::string_view Rig::GetAnimation() const { return clip_ ? clip_->name : std::string_view(); }

bool Rig::SetSkin(std::string_view skin) {
    const RigSkin* match = skin.empty() ? &data_->skins.front() : data_->FindSkin(skin);
    if (!match) {
        log::Warning("{} has no skin \"{}\"", Describe(), skin);
        return false;
    }
    skin_ = match;
    return true;
}

const std::string& Rig::GetSkin() const { return skin_->name; }

void Rig::Flash(Color tint) {
    flash_ = tint;
    // Counted on `age_`, which `timeScale` does not touch, so a flash fades even while the
    // animation is held.
    flashEnd_ = age_ + kFlashSeconds;
}

Rect Rig::GetBounds() const { return skin_->bounds; }

void Rig::Advance(float seconds) {
    age_ += seconds;
    const float step = seconds * timeScale;
    if (!playing_ || step <= 0) return;

    time_ += step;
    const std::uint32_t play = playCount_;
    // One step may pass several ends. From 0, a step of 2.5 in a looping clip of 1 second
    // completes twice and stops at 0.5, having raised the events up to there a third time.
    while (RaiseEventsUpTo(time_) && time_ >= clip_->duration) {
        if (loop_) {
            time_ -= clip_->duration;
            nextEvent_ = 0;
        } else {
            time_ = clip_->duration;
            playing_ = false;
        }
        onComplete(clip_->name);
        // A handler may have stopped the rig or played something else, and then `clip_` and
        // `time_` no longer belong to this step.
        if (!playing_ || playCount_ != play) return;
    }
}

bool Rig::RaiseEventsUpTo(float time) {
    const std::uint32_t play = playCount_;
    const auto& events = clip_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time) {
        // The index moves on before the handler runs; a handler that plays another animation
        // resets it to 0, and that must stand.
        onEvent(events[nextEvent_++].name);
        if (playCount_ != play) return false;
    }
    return true;
}

void Rig::OnEnable() { Global<RigPlayer>().Add(*this); }

void Rig::OnDisable() { Global<RigPlayer>().Remove(*this); }

void Rig::Draw(Painter& painter, const Placement& placement) {
    const Affine toScreen = WithShareOfRotation(placement.PixelsToScreen(), data_->tilt);
    if (!painter.IsVisible(toScreen, ReachOf(skin_->bounds))) return;

    const Affine toScene = placement.worldToScreen.Inverse() * toScreen;
    const float pieceSize = toScene.yAxis.Length() * data_->scale;
    // A figure scaled to nothing is skipped, since the origin is divided by this size below.
    if (pieceSize == 0) return;

    if (!poser_) poser_ = std::make_unique<RigPoser>(*data_);
    const RigMoment now{clip_, time_, loop_, playCount_, age_, toScene.origin / pieceSize};
    // Falls from 1 to 0: with 0.11 seconds left it is 0.5. At 0 the tint is white and `color`
    // shows unchanged.
    const float flashLeft = Clamp01(static_cast<float>(flashEnd_ - age_) / kFlashSeconds);
    poser_->PoseFor(now).Draw(painter, toScreen, *skin_, color * Lerp(kWhite, flash_, flashLeft));
}

}  // namespace rt
