/*
 * Connects the mixer to SDL's audio device, or to a WAV file. In normal play SDL's thread pulls
 * blocks through `Device::Fill`; when recording nothing is hooked, and `RecordFrame` renders as
 * much sound as each game frame lasted. Short clips are decoded once, on a thread of their own,
 * and the result is shared by every start, while a long clip gets a new decoder for each start.
 * Without a device, `Prepare` and `Start` do nothing.
 */
#include "runtime/audio/SoundOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <fstream>
#include <map>

#include "runtime/audio/Decoder.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"

namespace rt::audio {
namespace {

/// Longer clips are music: at 10 MiB a minute they are decoded as they play instead of being kept.
constexpr float kLongestKeptClip = 20;

constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024;

/// The whole of a short clip, in its own channels.
Samples Decode(const ClipPtr& clip) {
    // An exception kept in the future would be thrown again on the thread that renders; an empty
    // result instead makes the mixer finish the channel.
    try {
        Decoder decoder(clip);
        // Room for two channels even for a mono clip, as `Read` writes stereo: half a second makes
        // 22050 frames and 44100 samples.
        Samples samples(static_cast<std::size_t>(std::ceil(clip->seconds * kSampleRate)) * kChannels);
        samples.resize(decoder.Read(samples));
        if (clip->channels == 1) {
            // Decoded on both sides, it is kept on one.
            for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) samples[frame] = samples[2 * frame];
            samples.resize(samples.size() / 2);
            samples.shrink_to_fit();
        }
        return samples;
    } catch (const std::exception& problem) {
        SDL_Log("%s", problem.what());  // The game's log belongs to the main thread.
        return {};
    }
}

/// A WAV file whose header is right after every append.
class WaveFile {
public:
    explicit WaveFile(const std::string& path) : file_(path, std::ios::binary) {
        if (!file_) throw std::runtime_error("Cannot write " + path);
        Append({});
    }

    void Append(std::span<const std::int16_t> samples) {
        bytes_ += static_cast<std::uint32_t>(samples.size_bytes());
        // The sizes are rewritten in place before the samples go to the end. The RIFF size leaves
        // out the first 8 of the header's 44 bytes: 2940 bytes of samples make it 2976.
        file_.seekp(0) << "RIFF";
        Write({36 + bytes_});
        file_ << "WAVEfmt ";
        // Two 16-bit fields can share a word, the first in the low half: format 1 with 2 channels,
        // and at the end 4 bytes a frame with 16 bits a sample.
        Write({16, 1 | kChannels << 16, kSampleRate, kSampleRate * 4, 4 | 16 << 16});
        file_ << "data";
        Write({bytes_});
        file_.seekp(0, std::ios::end);
        file_.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    }

private:
    void Write(std::initializer_list<std::uint32_t> words) {
        file_.write(reinterpret_cast<const char*>(words.begin()), static_cast<std::streamsize>(4 * words.size()));
    }

    std::ofstream file_;
    std::uint32_t bytes_ = 0;
};

}  // namespace

struct SoundOutput::Device {
    /// Null, with SDL's error set, when there is none to be had.
    static std::unique_ptr<Device> Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBlockFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::make_unique<Device>();
    }

    static void Fill(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    }

    ~Device() {
        // Unhooked first: SDL_mixer takes the audio lock for this, so no callback is still in
        // `Render` when the mixer goes.
        Mix_HookMusic(nullptr, nullptr);
        mixer.reset();  // Both wait for the decoders that are still at work.
        kept.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_future<Samples> SamplesOf(const ClipPtr& clip) {
        std::shared_future<Samples>& samples = kept[clip->name];
        // A deferred task would never count as ready in the mixer's `wait_for`, and its sound
        // would stay silent.
        if (!samples.valid()) samples = std::async(std::launch::async, Decode, clip);
        return samples;
    }

    std::unique_ptr<Mixer> mixer = std::make_unique<Mixer>();
    std::map<std::string, std::shared_future<Samples>> kept;
    std::optional<WaveFile> recording;
};

SoundOutput::SoundOutput() {
    if (GetRunOptions().headless) return;
    device_ = Device::Open();
    if (device_) {
        Mix_HookMusic(&Device::Fill, device_->mixer.get());
    } else {
        log::Info("[Audio] Playing without sound: {}", SDL_GetError());
    }
}

SoundOutput::~SoundOutput() = default;

// The future that `SamplesOf` returns can be dropped without blocking, because `kept` holds
// another to the same result.
void SoundOutput::Prepare(const ClipPtr& clip) {
    if (device_ && clip->seconds <= kLongestKeptClip) device_->SamplesOf(clip);
}

void SoundOutput::Start(const ClipPtr& clip, std::shared_ptr<Voice> voice) {
    if (!device_) return;
    if (clip->seconds > kLongestKeptClip) {
        try {
            device_->mixer->Start(std::move(voice), std::make_unique<Decoder>(clip));
        } catch (const DataError& problem) {
            log::Warning("[Audio] {}", problem.what());
        }
        return;
    }
    std::shared_future<Samples> samples = device_->SamplesOf(clip);
    // Otherwise the sound would enter the recording at whichever frame its decoding happened to
    // finish.
    if (device_->recording) samples.wait();
    device_->mixer->Start(std::move(voice), std::move(samples), clip->channels);
}

void SoundOutput::Record(const std::string& path) {
    if (device_) throw std::logic_error("The sound already has somewhere to go");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);  // Mixing needs an open device.
    device_ = Device::Open();
    if (!device_) throw std::runtime_error(std::string("Cannot decode sound: ") + SDL_GetError());
    device_->recording.emplace(path);
    OnPhase(Phase::SceneChange).Add(*this, &SoundOutput::RecordFrame);
}

void SoundOutput::RecordFrame() {
    // A delta of 1/60 s gives 735 frames, hence 1470 samples; rounding before doubling keeps the
    // stereo pairs whole.
    Samples block(static_cast<std::size_t>(kChannels * std::lround(GetClock().UnscaledDelta() * kSampleRate)));
    device_->mixer->Render(block);
    device_->recording->Append(block);
}

}  // namespace rt::audio
