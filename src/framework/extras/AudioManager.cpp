/*
 * Plays music and sounds through two persistent players under settings that the data manager
 * stores. The setup has a fixed order: data manager, players, settings, which are pushed into both
 * players, and last the clips. Playing looks its id up in `_clips`, so it belongs after the task
 * from `Initialize` has ended.
 */
#include "framework/extras/AudioManager.hpp"

#include "runtime/scene/Scenes.hpp"
#include "runtime/scene/Template.hpp"

namespace Kolbrin {

rt::Task<> AudioManager::Initialize() {
    if (!_initializer.IsValid()) _initializer = SetUp();
    return _initializer;
}

rt::Task<> AudioManager::SetUp() {
    co_await _dataManager->Initialize();

    const rt::Template& player = rt::LoadTemplate(AudioPlayer::kTemplatePath);
    _musicPlayer = rt::Instantiate<AudioPlayer>(player, &rt::PersistentRoot());
    _musicPlayer->SetLoop(true);
    _soundPlayer = rt::Instantiate<AudioPlayer>(player, &rt::PersistentRoot());

    LoadData();
    UpdateMusic();
    UpdateSound();

    std::vector<rt::Task<>> loads;
    loads.reserve(_infos.size());
    for (const auto& [id, info] : _infos) loads.push_back(LoadClip(id));
    co_await rt::WhenAll(std::move(loads));
}

rt::Task<> AudioManager::LoadClip(AudioId id) { _clips.emplace(id, co_await _infos.at(id)->Load()); }

// An unchanged value returns early and is not written again. Otherwise the new one is stored
// before `update` runs, because that reads it back through the getters.
template <typename T>
void AudioManager::Change(T Data::* setting, T value, void (AudioManager::*update)()) {
    T& stored = _data.value().*setting;
    if (rt::NearlyEqual(stored, value)) return;
    stored = value;
    SaveData();
    (this->*update)();
}

void AudioManager::SetMusicEnabled(bool enabled) { Change(&Data::IsMusicEnabled, enabled, &AudioManager::UpdateMusic); }

void AudioManager::SetSoundEnabled(bool enabled) { Change(&Data::IsSoundEnabled, enabled, &AudioManager::UpdateSound); }

void AudioManager::SetMusicVolume(float volume) { Change(&Data::MusicVolume, volume, &AudioManager::UpdateMusic); }

void AudioManager::SetSoundVolume(float volume) { Change(&Data::SoundVolume, volume, &AudioManager::UpdateSound); }

void AudioManager::UpdateMusic() {
    _musicPlayer->SetMuted(!IsMusicEnabled());
    _musicPlayer->SetVolume(GetMusicVolume());
}

void AudioManager::UpdateSound() {
    _soundPlayer->SetMuted(!IsSoundEnabled());
    _soundPlayer->SetVolume(GetSoundVolume());
    // Muted music runs on silently and is heard again once switched on; sounds are cut off, so
    // none comes back halfway.
    if (!IsSoundEnabled()) _soundPlayer->Stop();
}

void AudioManager::PlayMusic(std::optional<AudioId> id, float volume) {
    if (!_musicPlayer) return;
    if (id) _music = id;
    // A clip with volume 0.5, asked for at 0.8, goes to the player at 0.4. With no id now or
    // earlier, nothing plays.
    if (_music) _musicPlayer->PlayMusic(_clips.at(*_music), _infos.at(*_music)->GetVolume() * volume);
}

void AudioManager::StopMusic() {
    if (_musicPlayer) _musicPlayer->Stop();
}

void AudioManager::PlaySound(AudioId id, float volume) {
    if (_soundPlayer) _soundPlayer->PlaySound(_clips.at(id), _infos.at(id)->GetVolume() * volume);
}

}  // namespace Kolbrin
