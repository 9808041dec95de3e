/*
 * Loads the clips of the audio catalogue, then answers requests by id: it chooses a clip and hands
 * it to the AudioPlayer instance. Initialize fills `clipsInfo`, passes the stored switches to the
 * player and sets `initialized` last; until then, requests to play or stop return without effect.
 * `CurrentMusic` holds the music last asked for, so that asking for it again changes nothing.
 */
#include "foundation/audio/DefaultAudioManager.hpp"

#include "foundation/audio/AudioCatalogue.hpp"
#include "foundation/storage/DataManager.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane {
namespace {

constexpr std::string_view kMusicKey = "music_enabled";
constexpr std::string_view kSoundKey = "sound_enabled";

}  // namespace

rt::Task<bool> DefaultAudioManager::Initialize() {
    // The task is kept, so repeated calls share one load and do not add the clips twice.
    if (!initializationTask.IsValid()) initializationTask = InitializeImpl();
    return initializationTask;
}

rt::Task<bool> DefaultAudioManager::InitializeImpl() {
    std::vector<rt::Task<>> loads;
    for (const AudioEntry& entry : GetAudioCatalogue()) loads.push_back(AddClipAsync(entry));
    co_await rt::WhenAll(std::move(loads));
    // The player starts with sound off, so the stored switches must reach it before requests are
    // let through.
    AudioPlayer::Instance()->SetMusicEnabled(IsMusicEnabled());
    AudioPlayer::Instance()->SetSoundEnabled(IsSoundEnabled());
    initialized = true;
    co_return true;
}

// Loading a clip only reads its file; the runtime decodes them side by side in the background. A missing clip leaves
// an entry that plays nothing.
rt::Task<> DefaultAudioManager::AddClipAsync(const AudioEntry& entry) {
    // The reference stays good while other ids are added, as a `std::map` does not move its
    // elements.
    std::vector<ClipInfo>& clips = clipsInfo[entry.id];
    // The order of the names becomes the index that GetClipInfo uses, so reordering them gives
    // unit types different sounds.
    for (const std::string& name : entry.GetResourceNames()) clips.push_back({rt::audio::LoadClip(name), entry.volume});
    co_return;
}

bool DefaultAudioManager::IsMusicEnabled() const { return dataManager.GetInt(kMusicKey, 1) == 1; }

void DefaultAudioManager::SetMusicEnabled(bool enabled) {
    // Stored and applied before the event, so a listener that asks IsMusicEnabled gets the new
    // value.
    dataManager.SetInt(kMusicKey, enabled ? 1 : 0);
    AudioPlayer::Instance()->SetMusicEnabled(enabled);
    EventMusicChanged(enabled);
}

bool DefaultAudioManager::IsSoundEnabled() const { return dataManager.GetInt(kSoundKey, 1) == 1; }

void DefaultAudioManager::SetSoundEnabled(bool enabled) {
    dataManager.SetInt(kSoundKey, enabled ? 1 : 0);
    AudioPlayer::Instance()->SetSoundEnabled(enabled);
    EventSFXChanged(enabled);
}

// Before initialisation the exchange is skipped, so a request that came too early is not
// remembered and can be made again later.
bool DefaultAudioManager::TakeOverMusic(Audio id) { return initialized && std::exchange(CurrentMusic, id) != id; }

void DefaultAudioManager::PlayMusic(Audio id) {
    if (!TakeOverMusic(id)) return;
    // An id with several clips runs as a random sequence here, whereas ChangeMusic picks one of
    // them and loops it.
    if (clipsInfo[id].size() > 1) return AudioPlayer::Instance()->PlayMusicSequentially(clipsInfo[id]);
    if (const ClipInfo info = GetRandomizedClipInfo(id); info.clip) AudioPlayer::Instance()->PlayMusic(info);
}

void DefaultAudioManager::ChangeMusic(Audio id) {
    if (!TakeOverMusic(id)) return;
    if (const ClipInfo info = GetRandomizedClipInfo(id); info.clip) AudioPlayer::Instance()->ChangeMusic(info);
}

void DefaultAudioManager::StopMusic(rt::Action action) {
    if (!initialized) return;
    // Forgetting the id lets the same music be started again after a stop.
    CurrentMusic = Audio::kNone;
    AudioPlayer::Instance()->StopMusic(std::move(action));
}

void DefaultAudioManager::PlaySound(Audio id, rt::Node* node) {
    if (!initialized) return;
    if (const ClipInfo info = GetRandomizedClipInfo(id); info.clip) AudioPlayer::Instance()->PlaySound(info, node);
}

void DefaultAudioManager::PlaySound(Audio id, EntityType type, rt::Node* node) {
    if (!initialized) return;
    if (const ClipInfo info = GetClipInfo(id, type); info.clip) AudioPlayer::Instance()->PlaySound(info, node);
}

int DefaultAudioManager::PlayLoopSound(Audio id, rt::Node* node) {
    if (!initialized) return kNoChannel;
    const ClipInfo info = GetRandomizedClipInfo(id);
    return info.clip ? AudioPlayer::Instance()->PlayLoopSound(info, node) : kNoChannel;
}

void DefaultAudioManager::StopLoopSound(int channel) {
    if (initialized && AudioPlayer::Instance()) AudioPlayer::Instance()->StopLoopSound(channel);
}

ClipInfo DefaultAudioManager::GetRandomizedClipInfo(Audio id) {
    const std::vector<ClipInfo>& clips = clipsInfo[id];
    // An id without clips gives a null `clip`, which callers take as nothing to play.
    return clips.empty() ? ClipInfo{} : clips[rt::DecorationRandom().Below(static_cast<int>(clips.size()))];
}

ClipInfo DefaultAudioManager::GetClipInfo(Audio id, EntityType type) {
    int index = -1;
    if (id == Audio::kAttack) index = ConvertAttackToIndex(type);
    if (id == Audio::kBuy) index = ConvertBuyToIndex(type);
    if (id == Audio::kHitByArrow) index = ConvertArrowToIndex(type);
    // An id other than the three above keeps -1 and ends here too. An index of 2 would select the
    // third clip.
    if (index < 0) throw std::out_of_range("This sound has no variant for " + std::string(rt::EnumName(type)));
    return clipsInfo[id].at(index);
}

}  // namespace Tolvane
