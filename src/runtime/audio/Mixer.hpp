#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "runtime/audio/Decoder.hpp"
#include "runtime/audio/Voice.hpp"

namespace rt::audio {

inline constexpr int kSampleRate = 44100;

/// At `kSampleRate`, interleaved where there are two channels.
using Samples = std::vector<std::int16_t>;

/// Adds the playing voices up, and turns a loud sum down instead of letting it clip. Safe to use from two threads.
/// The sum is heard `kLookahead` frames late, so that the gain has glided down by the time a peak is heard.
class Mixer {
public:
    /// It is heard once its samples are ready, and until they end or it is stopped. Mono samples are heard on both
    /// sides.
    void Start(std::shared_ptr<Voice> voice, std::shared_future<Samples> samples, int channels = 2);
    /// Decodes as it plays, on the thread that renders.
    void Start(std::shared_ptr<Voice> voice, std::unique_ptr<Decoder> stream);

    void Render(std::span<std::int16_t> output);

    /// About one and a half milliseconds.
    static constexpr std::size_t kLookahead = 64;

private:
    struct Channel {
        std::shared_ptr<Voice> voice;
        std::shared_future<Samples> samples;
        std::unique_ptr<Decoder> stream;
        int channels = 2;
        float left = 0;
        float right = 0;
        std::size_t position = 0;
        bool finished = false;
    };

    void Start(Channel channel);
    void Add(Channel& channel);
    /// Fills `block_` with what the channel plays next, silence after its end, and answers whether it has ended.
    bool Fill(Channel& channel);

    std::mutex mutex_;
    std::vector<Channel> channels_;
    std::vector<float> sum_;
    Samples block_;
    float limit_ = 1;
    /// The last `kLookahead` frames of the sum, and how far below 1 each of them needs the gain, by frame number.
    std::array<std::array<float, 2>, kLookahead> late_{};
    std::array<float, kLookahead> cuts_{};
    std::size_t frame_ = 0;
    /// The last frame that needed the gain lowered; long ago, nothing is waiting.
    std::size_t lastCut_ = 0;
};

}  // namespace rt::audio
