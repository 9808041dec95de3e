/*
 * Holds what lies between a request by id and the AudioPlayer: the loaded clips, the music last
 * asked for and the state of the initialisation.
 */
#pragma once

#include <map>
#include <vector>

#include "foundation/audio/AudioCatalogue.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/audio/AudioPlayer.hpp"

namespace Tolvane {

class DataManager;

/// Turns an id into one of its clips for the `AudioPlayer`, and keeps the switches in storage.
class DefaultAudioManager final : public AudioManager {
public:
    explicit DefaultAudioManager(DataManager& dataManager) : dataManager(dataManager) {}

    rt::Task<bool> Initialize() override;

    bool IsMusicEnabled() const override;
    void SetMusicEnabled(bool enabled) override;
    bool IsSoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;

    Audio GetCurrentMusic() const { return CurrentMusic; }
    void PlayMusic(Audio id) override;
    void StopMusic(rt::Action action = {}) override;
    void ChangeMusic(Audio id) override;
    // Passed straight on without a test of `initialized`, so the AudioPlayer has to exist by then.
    void PauseMusic() override { AudioPlayer::Instance()->PauseMusic(); }
    void ResumeMusic() override { AudioPlayer::Instance()->ResumeMusic(); }

    void PlaySound(Audio id, rt::Node* node = nullptr) override;
    void PlaySound(Audio id, EntityType type, rt::Node* node = nullptr) override;
    int PlayLoopSound(Audio id, rt::Node* node = nullptr) override;
    void StopLoopSound(int channel) override;

private:
    rt::Task<bool> InitializeImpl();
    rt::Task<> AddClipAsync(const AudioEntry& entry);
    bool TakeOverMusic(Audio id);
    ClipInfo GetRandomizedClipInfo(Audio id);
    ClipInfo GetClipInfo(Audio id, EntityType type);

    // Held by reference, so it must outlive this manager.
    DataManager& dataManager;
    // Looked up with `[]`, which adds an empty list for an unknown id; the clip getters are
    // therefore not const.
    std::map<Audio, std::vector<ClipInfo>> clipsInfo;
    bool initialized = false;
    rt::Task<bool> initializationTask;
    // Set when a request is accepted, before its clip is looked up, so it tells what was asked for
    // rather than what is heard.
    Audio CurrentMusic = Audio::kNone;
};

}  // namespace Tolvane
