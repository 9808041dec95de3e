#pragma once

#include "runtime/audio/Source.hpp"

namespace Kolbrin {

/// One audio source, heard at the user's volume times the volume of the clip that it plays.
class AudioPlayer final : public rt::Component {
public:
    static constexpr const char* kTemplatePath = "Kolbrin/Prefabs/Auxiliary/AudioPlayer";
    static void Build(rt::Node& node);

    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool muted);
    bool IsLoop() const { return _isLoop; }
    void SetLoop(bool loop);
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);

    /// Starts from the beginning, also when it is the clip that already plays.
    void PlayMusic(rt::audio::ClipPtr clip, float volume);
    void PlaySound(const rt::audio::ClipPtr& clip, float volume) { _audioSource->PlayOverlapping(clip, volume); }
    void Stop() { _audioSource->Stop(); }

    void OnWake() override;

private:
    void UpdateAudio();
    void UpdateVolume() { _audioSource->volume = _volume * _musicVolume; }

    rt::Ref<rt::audio::Source> _audioSource;
    bool _isMuted = false;
    bool _isLoop = false;
    /// The user's volume.
    float _volume = 0;
    /// That of the clip that plays.
    float _musicVolume = 1;
    rt::audio::ClipPtr _clip;
};

}  // namespace Kolbrin
