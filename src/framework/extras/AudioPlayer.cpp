#include "framework/extras/AudioPlayer.hpp"

#include "runtime/scene/Node.hpp"

namespace Kolbrin {

void AudioPlayer::Build(rt::Node& node) {
    auto& source = node.Add<rt::audio::Source>();
    node.Add<AudioPlayer>()._audioSource = source;
}

void AudioPlayer::SetVolume(float volume) {
    if (rt::NearlyEqual(_volume, volume)) return;
    _volume = volume;
    UpdateVolume();
}

void AudioPlayer::PlayMusic(rt::audio::ClipPtr clip, float volume) {
    _audioSource->clip = std::move(clip);
    if (!rt::NearlyEqual(_musicVolume, volume)) _musicVolume = volume;
    UpdateVolume();
    _audioSource->Play();
}

}  // namespace Kolbrin
