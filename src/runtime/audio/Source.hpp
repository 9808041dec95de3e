#pragma once

#include <memory>
#include <vector>

#include "runtime/audio/Clip.hpp"
#include "runtime/scene/Component.hpp"

namespace rt::audio {

struct Voice;

/// Plays one clip, and any number of one-shots over it, in unscaled time. It falls silent when it stops running.
class Source final : public Component {
public:
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;

    /// A positional source is heard from its side, at full volume up to `minDistance` from the middle of the view and
    /// ever more faintly out to `maxDistance`. Distances are taken across the screen.
    bool positional = false;
    float minDistance = 1;
    float maxDistance = 20;

    /// Starts `clip` from its beginning.
    void Play();
    void PlayOverlapping(const ClipPtr& oneShot, float volumeFactor = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();

    /// Whether `clip` is on its way: started, not paused and not yet at its end.
    bool IsPlaying() const;

    /// How loud it is from where the view is, from 0 to `volume`.
    float GetAudibleVolume() const;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        std::shared_ptr<Voice> voice;
        float secondsLeft;
        float volumeFactor;
        bool isOneShot;
    };

    void Start(const ClipPtr& sound, float volumeFactor, bool isOneShot);
    float GetOffsetFromListener() const;
    void Steer(const Playback& playback) const;

    std::vector<Playback> playbacks_;
    bool paused_ = false;
};

}  // namespace rt::audio
