/*
 * Declares the manager that ties a table of sounds to two players and a stored settings record.
 * `_data` is empty until the setup loads it, and the settings' getters and setters go through
 * `value()`, so before that they throw `std::bad_optional_access`. `_infos` says what can be
 * played, and `_clips` holds what has been loaded under the same ids.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/core/IAudioManager.hpp"
#include "framework/extras/AudioInfo.hpp"
#include "framework/extras/AudioPlayer.hpp"
#include "framework/extras/DataManager.hpp"

namespace Kolbrin {

/// Music and sounds for a game that brings none of its own handling. Its settings exist once it has initialised.
class AudioManager final : public IAudioManager, public rt::Object {
public:
    using Infos = std::map<AudioId, std::shared_ptr<IAudioInfo>>;

    AudioManager(std::shared_ptr<IDataManager> dataManager, std::string dataKey, Infos infos)
        : _dataManager(std::move(dataManager)), _dataKey(std::move(dataKey)), _infos(std::move(infos)) {}

    rt::Task<> Initialize() override;

    bool IsMusicEnabled() const override { return _data.value().IsMusicEnabled; }
    void SetMusicEnabled(bool enabled) override;
    bool IsSoundEnabled() const override { return _data.value().IsSoundEnabled; }
    void SetSoundEnabled(bool enabled) override;
    float GetMusicVolume() const override { return _data.value().MusicVolume; }
    void SetMusicVolume(float volume) override;
    float GetSoundVolume() const override { return _data.value().SoundVolume; }
    void SetSoundVolume(float volume) override;

    void PlayMusic(std::optional<AudioId> id, float volume) override;
    void StopMusic() override;
    void PlaySound(AudioId id, float volume) override;

private:
    // The defaults are what a player without a stored record starts with.
    struct Data {
        bool IsMusicEnabled = true;
        bool IsSoundEnabled = true;
        float MusicVolume = 1;
        float SoundVolume = 1;

        void Describe(rt::JsonFields& fields) {
            // These names belong to the stored record, so renaming one loses touch with settings
            // saved earlier.
            fields("music_enabled", IsMusicEnabled)("sound_enabled", IsSoundEnabled);
            fields("music_volume", MusicVolume)("sound_volume", SoundVolume);
        }
    };

    rt::Task<> SetUp();
    rt::Task<> LoadClip(AudioId id);
    void LoadData() { _data = _dataManager->Get(_dataKey, Data{}); }
    void SaveData() { _dataManager->Set(_dataKey, _data.value()); }
    void UpdateMusic();
    void UpdateSound();

    // `setting` picks the field and `update` the method that passes it to a player, so the four
    // setters share one path.
    template <typename T>
    void Change(T Data::* setting, T value, void (AudioManager::*update)());

    std::shared_ptr<IDataManager> _dataManager;
    std::string _dataKey;
    Infos _infos;
    std::map<AudioId, rt::audio::ClipPtr> _clips;
    // Kept so that later calls of `Initialize` get the first one's task and the setup runs once.
    rt::Task<> _initializer;
    rt::Ref<AudioPlayer> _musicPlayer;
    rt::Ref<AudioPlayer> _soundPlayer;
    std::optional<Data> _data;
    // `StopMusic` leaves this alone, so `PlayMusic` without an id can start the same music again.
    std::optional<AudioId> _music;
};

}  // namespace Kolbrin
