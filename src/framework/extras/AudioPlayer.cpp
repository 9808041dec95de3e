/*
 * Pushes its own state to one audio source; the setters do so only when a value changes. `OnWake`
 * therefore pushes everything once, so that source and fields agree from the start.
 */
#include "framework/extras/AudioPlayer.hpp"

#include <utility>

#include "runtime/scene/Node.hpp"

namespace Kolbrin {

void AudioPlayer::Build(rt::Node& node) {
    auto& source = node.Add<rt::audio::Source>();
    node.Add<AudioPlayer>()._audioSource = source;
}

void AudioPlayer::OnWake() {
    _musicVolume = 1;
    UpdateAudio();
    UpdateVolume();
}

void AudioPlayer::SetMuted(bool muted) {
    if (std::exchange(_isMuted, muted) != muted) UpdateAudio();
}

void AudioPlayer::SetLoop(bool loop) {
    if (std::exchange(_isLoop, loop) != loop) UpdateAudio();
}

void AudioPlayer::UpdateAudio() {
    _audioSource->mute = _isMuted;
    _audioSource->loop = _isLoop;
}

void AudioPlayer::SetVolume(float volume) {
    if (rt::NearlyEqual(_volume, volume)) return;
    _volume = volume;
    UpdateVolume();
}

void AudioPlayer::PlayMusic(rt::audio::ClipPtr clip, float volume) {
    if (clip != _clip) _audioSource->clip = _clip = std::move(clip);
    if (!rt::NearlyEqual(_musicVolume, volume)) {
        _musicVolume = volume;
        // Done before `Play`, so the clip does not start at the last one's volume. A user's volume
        // of 0.5 and a clip's of 0.8 give 0.4.
        UpdateVolume();
    }
    _audioSource->Play();
}

}  // namespace Kolbrin
