/*
 * Drives the sources behind music, one-shot sounds and loops. Music has a single source:
 * PlayMusic, ChangeMusic and StopMusic go through BeginFade, which ends a random sequence and
 * raises `musicRequest_`, and a fade leaves the source alone once the number it captured is
 * outdated. Sounds without a node overlap on a shared source, while loops and sounds heard from a
 * node take a channel from one of two pools, which grow when nothing is free and do not shrink.
 * OnWake has to run before music or one-shots, since it finds the two fixed sources.
 */
#include "foundation/audio/AudioPlayer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "runtime/core/Random.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {
namespace {

using rt::audio::Source;

constexpr float kFadeSeconds = 1;

struct CurrentPlayer {
    rt::Ref<AudioPlayer> player;
};

void Start(Source& source, const ClipInfo& sound, bool loop) {
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.loop = loop;
    source.Play();
}

}  // namespace

void AudioPlayer::Build(rt::Node& node) {
    // The order counts: OnWake takes the first source for music and the second for one-shots, and
    // its `at` throws if either is missing.
    node.Add<Source>();
    node.Add<Source>();
    node.Add<AudioPlayer>();
}

const rt::Ref<AudioPlayer>& AudioPlayer::Instance() { return rt::Global<CurrentPlayer>().player; }

void AudioPlayer::OnWake() {
    if (!Instance()) {
        rt::Global<CurrentPlayer>().player = *this;
        rt::KeepAcrossScenes(GetNode());
    }
    const std::vector<Source*> sources = GetNode().FindAll<Source>();
    bgmSource = sources.at(0);
    oneShotSfxSource = sources.at(1);
}

void AudioPlayer::SetMusicEnabled(bool enabled) {
    musicEnabled = enabled;
    bgmSource->mute = !enabled;
}

void AudioPlayer::SetSoundEnabled(bool enabled) {
    soundEnabled = enabled;
    // One-shots already started on the shared source play to their end; only the two pools are
    // stopped.
    if (enabled) return;
    for (int index = 0; index < std::ssize(loopSfxSources); ++index) StopLoopSource(index);
    for (int index = 0; index < std::ssize(spatialSfxSources); ++index) StopSpatialSfxSource(index);
}

// The callers chain onto the result, and C++ evaluates this call before the arguments of that
// chain, so every fade and callback in it captures the number raised here.
rt::Sequence AudioPlayer::BeginFade() {
    playSequence = false;
    ++musicRequest_;
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    return rt::Sequence(*this);
}

// An overtaken fade runs to its end, for the sake of what waits for it, but no longer touches the newer music.
rt::Tween AudioPlayer::FadeMusic(float volume) {
    // The starting volume is read by a callback, not when the tween is built. ChangeMusic builds
    // both of its fades at once: going from 0.8 to a clip of 0.5, the second must start from the 0
    // that the clip swap leaves, not from 0.8.
    const auto from = std::make_shared<float>();
    const auto setMusicVolume = [this, from, volume, request = musicRequest_](float share) {
        if (request == musicRequest_) SetMusicVolume(std::lerp(*from, volume, share));
    };
    return rt::tween::Progress(*this, kFadeSeconds, setMusicVolume, [this, from] { *from = bgmSource->volume; })
        .Eased(rt::Ease::InOutSine);
}

void AudioPlayer::SetMusicVolume(float volume) { bgmSource->volume = volume; }

void AudioPlayer::PlayMusicClip(const ClipInfo& music, bool loop) {
    Start(*bgmSource, music, loop);
    // Music requested during a pause is started and held at once, so ResumeMusic has something to
    // resume.
    if (pause) bgmSource->Pause();
}

void AudioPlayer::PlayMusic(const ClipInfo& music) {
    PlayMusicClip({music.clip, 0}, true);
    BeginFade().Then(FadeMusic(music.volume));
}

void AudioPlayer::ChangeMusic(const ClipInfo& music) {
    BeginFade()
        .Then(FadeMusic(0))
        .Call([this, music, request = musicRequest_] {
            if (request == musicRequest_) PlayMusicClip({music.clip, 0}, true);
        })
        .Then(FadeMusic(music.volume));
}

void AudioPlayer::StopMusic(rt::Action action) {
    // Only the stop depends on the request number. The action has a step of its own without that
    // test, so it also runs when newer music has taken over meanwhile.
    BeginFade()
        .Then(FadeMusic(0))
        .Call([this, request = musicRequest_] {
            if (request == musicRequest_) bgmSource->Stop();
        })
        .Call(std::move(action));
}

void AudioPlayer::PauseMusic() {
    pause = true;
    bgmSource->Pause();
}

void AudioPlayer::ResumeMusic() {
    pause = false;
    bgmSource->Resume();
}

void AudioPlayer::PlayMusicSequentially(std::vector<ClipInfo> list) {
    playSequence = true;
    // Outdates a fade that is still running, which would otherwise go on changing the volume of
    // the sequence's clips.
    ++musicRequest_;
    sequence_.Stop();
    sequence_ = PlaySequentially(std::move(list));
}

rt::Routine AudioPlayer::PlaySequentially(std::vector<ClipInfo> list) {
    co_await rt::NextFrame();
    std::erase_if(list, [](const ClipInfo& music) { return !music.clip; });
    // Counted after clips that failed to load are removed. With none left the loop is skipped and
    // the source stays as it was.
    const int count = static_cast<int>(list.size());
    while (playSequence && count > 0) {
        const int last = indexSequece;
        // Draws again until the index changes: after 1, the draws 1, 1, 2 give 2. A list of one
        // clip has no other index, so it accepts the repeat instead of looping for ever.
        do {
            indexSequece = rt::DecorationRandom().Below(count);
        } while (indexSequece == last && count > 1);

        // The wait below also tests `pause`, so a paused clip is not taken for a finished one.
        PlayMusicClip(list[indexSequece], false);
        while (pause || bgmSource->IsPlaying()) co_await rt::NextFrame();
    }
}

void AudioPlayer::PlaySound(const ClipInfo& sound, rt::Node* node) {
    if (pause || !soundEnabled) return;
    if (!node) return oneShotSfxSource->PlayOverlapping(sound.clip, sound.volume);

    const int index = StartSpatialSfxSource(sound, *node, false);
    // Rounded up to a whole millisecond, so that the channel is not released before the clip ends:
    // 0.41234 s becomes 0.413 s.
    const float seconds = std::ceil(sound.clip->seconds * 1000) / 1000;
    rt::CallAfter(seconds, {*spatialSfxSources[index], [this, index] { StopSpatialSfxSource(index); }},
                  rt::TimeBase::Unscaled);
}

int AudioPlayer::PlayLoopSound(const ClipInfo& sound, rt::Node* node) {
    if (!soundEnabled) return -1;
    if (node) return 2 * StartSpatialSfxSource(sound, *node, true) + 1;

    const int index = GetAvailableLoopChannel();
    Start(*loopSfxSources[index], sound, true);
    return 2 * index;
}

void AudioPlayer::StopLoopSound(int channel) {
    if (channel < 0) return;
    // Undoes the numbering of PlayLoopSound: 7 is odd and 7 / 2 = 3, so it means positional
    // channel 3, while 6 means plain loop 3. Ids are reused, so one names a sound only until its
    // channel is stopped.
    if (channel % 2 == 0) {
        StopLoopSource(channel / 2);
    } else {
        StopSpatialSfxSource(channel / 2);
    }
}

// A source without a clip is free, which is why StopLoopSource clears the clip.
int AudioPlayer::GetAvailableLoopChannel() {
    int index = 0;
    while (index < std::ssize(loopSfxSources) && loopSfxSources[index]->clip) ++index;
    if (index == std::ssize(loopSfxSources)) loopSfxSources.emplace_back(GetNode().Add<Source>());
    return index;
}

int AudioPlayer::GetAvailableSpatialChannel() {
    if (!freeSpatialChannels_.empty()) {
        // `std::greater` makes this a min-heap: of the free channels 4, 1 and 3 it yields 1.
        // StopSpatialSfxSource has to push with the same comparison.
        std::ranges::pop_heap(freeSpatialChannels_, std::greater{});
        const int index = freeSpatialChannels_.back();
        freeSpatialChannels_.pop_back();
        return index;
    }

    const auto index = static_cast<int>(spatialSfxSources.size());
    rt::Node& channel = GetNode().AddChild(fmt::format("Channel {}", index));
    channel.Add<Follower>();
    Source& source = channel.Add<Source>();
    source.positional = true;
    source.minDistance = 2;
    source.maxDistance = 6;
    spatialSfxSources.emplace_back(source);
    return index;
}

int AudioPlayer::StartSpatialSfxSource(const ClipInfo& sound, rt::Node& node, bool loop) {
    const int index = GetAvailableSpatialChannel();
    Source& source = *spatialSfxSources[index];
    source.GetNode().SetActive(true);
    Follower& follower = source.GetNode().Get<Follower>();
    follower.TargetTransform = node;
    follower.OnUpdate();  // Or the sound would begin where the channel's last one ended.
    Start(source, sound, loop);
    return index;
}

void AudioPlayer::StopLoopSource(int index) {
    Source& source = *loopSfxSources.at(index);
    source.Stop();
    source.clip = nullptr;
}

void AudioPlayer::StopSpatialSfxSource(int index) {
    Source& source = *spatialSfxSources.at(index);
    source.CancelTimers();  // The release timer of this use must not free the channel's next one.
    // An inactive node marks a free channel. Without this return a second stop would list the
    // index twice, and two sounds would share the channel.
    if (!source.GetNode().IsActiveSelf()) return;
    source.GetNode().SetActive(false);
    freeSpatialChannels_.push_back(index);
    std::ranges::push_heap(freeSpatialChannels_, std::greater{});
}

// Only x follows the target; y and z are fixed. Without a target the channel stays where it is.
void AudioPlayer::Follower::OnUpdate() {
    if (TargetTransform) GetNode().SetWorldPosition({TargetTransform->GetWorldPosition().x, 0, -10});
}

}  // namespace Tolvane
