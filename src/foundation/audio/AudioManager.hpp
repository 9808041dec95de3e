#pragma once

#include "foundation/Enums.hpp"
#include "foundation/audio/Audio.hpp"
#include "foundation/services/Service.hpp"

namespace rt {
class Node;
}

namespace Tolvane {

/// Music and sounds by id, with the player's two switches. Nothing plays before it has initialised.
class AudioManager : public Service {
public:
    static constexpr RegisterService kService{"AudioManager"};

    /// The channel of a loop that did not start.
    static constexpr int kNoChannel = -1;

    // Raised whenever a switch is set, even to the value that it had.
    rt::Signal<bool> EventMusicChanged;
    rt::Signal<bool> EventSFXChanged;

    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;

    /// Cuts the music that plays and fades this in, unless it is the same.
    virtual void PlayMusic(Audio id) = 0;
    /// Runs `action` after the fade-out.
    virtual void StopMusic(rt::Action action = {}) = 0;
    /// Fades the music that plays out and this in, unless it is the same.
    virtual void ChangeMusic(Audio id) = 0;
    /// While the music is paused, no one-shot sound starts either.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;

    /// Any of the id's variants, heard from `node` if there is one.
    virtual void PlaySound(Audio id, rt::Node* node = nullptr) = 0;
    /// The variant of `Attack`, `Buy` or `HitByArrow` that belongs to a unit type; throws when there is none.
    virtual void PlaySound(Audio id, EntityType type, rt::Node* node = nullptr) = 0;

    /// Answers the channel to stop it by.
    virtual int PlayLoopSound(Audio id, rt::Node* node = nullptr) = 0;
    virtual void StopLoopSound(int channel) = 0;
};

/// Plays a sound of the interface through the registered service.
void PlaySound(Audio id);

}  // namespace Tolvane
