/*
 * Keeps a list of playbacks, each a shared voice with the time it has left, and turns the source's
 * settings into levels for the two ears. Starting a sound sets up its voice, hands it to the
 * output and lists it; each update sets the voices again and drops the playbacks whose time has
 * run out. Whether the clip is still playing is judged by this countdown alone.
 */
#include "runtime/audio/Source.hpp"

#include "runtime/audio/SoundOutput.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/scene/Node.hpp"

namespace rt::audio {
namespace {

/// How much of a sound at the limit of hearing the far ear loses.
constexpr float kWidestPan = 0.7f;

}  // namespace

void Source::Play() {
    // The assignment is also the answer: the clip's voice is stopped and its playback erased,
    // while a one-shot gets false and stays.
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.voice->stopped = !playback.isOneShot; });
    paused_ = false;
    Start(clip, 1, false);
}

void Source::PlayOverlapping(const ClipPtr& oneShot, float volumeFactor) { Start(oneShot, volumeFactor, true); }

void Source::Start(const ClipPtr& sound, float volumeFactor, bool isOneShot) {
    if (!sound || !IsRunning()) return;
    const Playback playback{std::make_shared<Voice>(), sound->seconds, volumeFactor, isOneShot};
    // A new voice has both levels at 0, so it is set before the output gets it.
    Steer(playback);
    Global<SoundOutput>().Start(sound, playback.voice);
    playbacks_.push_back(playback);
}

void Source::Stop() {
    for (const Playback& playback : playbacks_) playback.voice->stopped = true;
    playbacks_.clear();
    paused_ = false;
}

void Source::Pause() { paused_ = true; }

void Source::Resume() { paused_ = false; }

bool Source::IsPlaying() const {
    const auto isClip = [](const Playback& playback) { return !playback.isOneShot; };
    return !paused_ && std::any_of(playbacks_.begin(), playbacks_.end(), isClip);
}

float Source::GetOffsetFromListener() const {
    const Camera* camera = positional ? Camera::FindMain() : nullptr;
    return camera ? GetNode().GetWorldPosition().x - camera->GetNode().GetWorldPosition().x : 0;
}

float Source::GetAudibleVolume() const {
    // With distances of 1 and 20, an offset of 10.5 gives 9.5 / 19 = 0.5, which leaves 0.75 of the
    // volume.
    const float beyond = std::abs(GetOffsetFromListener()) - minDistance;
    const float faded = Clamp01(beyond / std::max(maxDistance - minDistance, 0.001f));
    return mute ? 0 : volume * (1 - faded * faded);
}

void Source::Steer(const Playback& playback) const {
    const float level = GetAudibleVolume() * playback.volumeFactor;
    const float side = GetOffsetFromListener() / std::max(maxDistance, 0.001f);
    // At an offset of 10 with a `maxDistance` of 20, `side` is 0.5: the left ear gets 0.65 of the
    // level, the right all of it.
    playback.voice->left = level * (1 - kWidestPan * Clamp01(side));
    playback.voice->right = level * (1 - kWidestPan * Clamp01(-side));
    playback.voice->looping = loop && !playback.isOneShot;
    playback.voice->paused = paused_;
}

void Source::OnUpdate() {
    for (Playback& playback : playbacks_) {
        Steer(playback);
        if (!paused_ && !playback.voice->looping) playback.secondsLeft -= GetClock().UnscaledDelta();
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.secondsLeft <= 0; });
}

}  // namespace rt::audio
