#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "runtime/audio/Voice.hpp"

namespace rt::audio {

inline constexpr int kSampleRate = 44100;

/// Interleaved stereo at `kSampleRate`.
using Samples = std::vector<std::int16_t>;

/// Adds the playing voices up, and turns a loud sum down instead of letting it clip. Safe to use from two threads.
class Mixer {
public:
    /// It is heard once its samples are ready, and until they end or it is stopped.
    void Start(std::shared_ptr<Voice> voice, std::shared_future<Samples> samples);

    void Render(std::span<std::int16_t> output);

private:
    struct Channel {
        std::shared_ptr<Voice> voice;
        std::shared_future<Samples> samples;
        float left = 0;
        float right = 0;
        std::size_t position = 0;
        bool finished = false;
    };

    void Add(Channel& channel);

    std::mutex mutex_;
    std::vector<Channel> channels_;
    std::vector<float> sum_;
    float limit_ = 1;
};

}  // namespace rt::audio
