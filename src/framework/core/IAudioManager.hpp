/*
 * Declares how a game names and plays its sounds, with an implementation that stays silent. An
 * `AudioId` wraps an enumerator of the game's own type, so the interface needs no knowledge of
 * that type. The silent class inherits the interface's service name, so it takes the same place in
 * a locator as one that plays.
 */
#pragma once

#include <compare>
#include <optional>
#include <type_traits>
#include <typeindex>

#include "framework/core/ServiceLocator.hpp"
#include "runtime/tasks/Task.hpp"

namespace Kolbrin {

/// A member of any enumeration that a game names its sounds with.
struct AudioId {
    // Not explicit, so a call can pass an enumerator where an `AudioId` is wanted.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    AudioId(Enum id) : type(typeid(Enum)), value(static_cast<int>(id)) {}

    // Compares the type first and the value second, so value 0 of two enumerations makes two
    // different keys. The order of types may change from run to run, so nothing stored may depend
    // on it.
    auto operator<=>(const AudioId&) const = default;

    std::type_index type;
    int value;
};

/// Music and sounds, with the player's switches and volumes.
class IAudioManager : public Service {
public:
    static constexpr ServiceAttribute kService{"Kolbrin.IAudioManager"};

    virtual rt::Task<> Initialize() = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual float GetMusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float GetSoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;

    /// Without an id, plays the last music again.
    virtual void PlayMusic(std::optional<AudioId> id, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void PlaySound(AudioId id, float volume) = 0;
};

/// Keeps what it is told and plays nothing.
class NullAudioManager final : public IAudioManager {
public:
    // Already finished, so a caller that awaits it goes straight on.
    rt::Task<> Initialize() override { return rt::CompletedTask(); }
    bool IsMusicEnabled() const override { return musicEnabled_; }
    void SetMusicEnabled(bool enabled) override { musicEnabled_ = enabled; }
    bool IsSoundEnabled() const override { return soundEnabled_; }
    void SetSoundEnabled(bool enabled) override { soundEnabled_ = enabled; }
    float GetMusicVolume() const override { return musicVolume_; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    float GetSoundVolume() const override { return soundVolume_; }
    void SetSoundVolume(float volume) override { soundVolume_ = volume; }
    void PlayMusic(std::optional<AudioId>, float) override {}
    void StopMusic() override {}
    void PlaySound(AudioId, float) override {}

private:
    // The settings read as off and zero until a setter is called, which needs no `Initialize`
    // first.
    bool musicEnabled_ = false;
    bool soundEnabled_ = false;
    float musicVolume_ = 0;
    float soundVolume_ = 0;
};

}  // namespace Kolbrin
