#pragma once

#include <vector>

#include "runtime/audio/Source.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

struct ClipInfo {
    rt::audio::ClipPtr clip;
    float volume = 0;
};

/// Owns the game's audio sources across all scenes: the music with its fades, the one-shots, and two growing pools
/// of channels. Plain loop k has the channel id 2k and positional channel k the id 2k + 1.
class AudioPlayer final : public rt::Component {
public:
    /// The player with its two sources, for a node of the first scene.
    static void Build(rt::Node& node);

    /// The first player that woke, for as long as it exists.
    static const rt::Ref<AudioPlayer>& Instance();

    bool IsMusicEnabled() const { return musicEnabled; }
    /// Music that is switched off plays on unheard.
    void SetMusicEnabled(bool enabled);
    bool IsSoundEnabled() const { return soundEnabled; }
    /// Switching sound off frees every channel; nothing restarts when it comes back on.
    void SetSoundEnabled(bool enabled);

    void PlayMusic(const ClipInfo& music);
    void ChangeMusic(const ClipInfo& music);
    void StopMusic(rt::Action action);
    void PauseMusic();
    void ResumeMusic();
    /// One after another at random, never the same twice in a row.
    void PlayMusicSequentially(std::vector<ClipInfo> list);

    void PlaySound(const ClipInfo& sound, rt::Node* node);
    int PlayLoopSound(const ClipInfo& sound, rt::Node* node);
    void StopLoopSound(int channel);

    void OnWake() override;

private:
    /// Keeps a positional channel level with the node that it sounds from.
    class Follower final : public rt::Component {
    public:
        rt::Ref<rt::Node> TargetTransform;

        void OnUpdate() override;
    };

    rt::Sequence BeginFade();
    rt::Tween FadeMusic(float volume);
    /// What every fade drives.
    void SetMusicVolume(float volume);
    void PlayMusicClip(const ClipInfo& music, bool loop);
    rt::Routine PlaySequentially(std::vector<ClipInfo> list);

    int GetAvailableLoopChannel();
    int GetAvailableSpatialChannel();
    int StartSpatialSfxSource(const ClipInfo& sound, rt::Node& node, bool loop);
    void StopLoopSource(int index);
    void StopSpatialSfxSource(int index);

    bool musicEnabled = false;
    bool soundEnabled = false;
    rt::Ref<rt::audio::Source> bgmSource;
    rt::Ref<rt::audio::Source> oneShotSfxSource;
    std::vector<rt::Ref<rt::audio::Source>> loopSfxSources;
    std::vector<rt::Ref<rt::audio::Source>> spatialSfxSources;
    /// Those of the channels above that are switched off, lowest first: a sound takes the lowest, as many start at once
    /// in a large battle.
    std::vector<int> freeSpatialChannels_;
    bool pause = false;
    bool playSequence = false;
    int indexSequece = -1;
    rt::Routine sequence_;
    int musicRequest_ = 0;
};

}  // namespace Tolvane
