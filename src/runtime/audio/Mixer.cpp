#include "runtime/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/Math.hpp"

namespace rt::audio {
namespace {

/// A decibel below full scale.
constexpr float kCeiling = 29200;

/// Per frame of samples: the limiter lets go over about a quarter of a second.
constexpr float kRelease = 1.0f / (0.25f * kSampleRate);

/// More than this many sounds at once are only noise.
constexpr std::size_t kMostChannels = 48;

}  // namespace

void Mixer::Start(std::shared_ptr<Voice> voice, std::shared_future<Samples> samples, int channels) {
    Start({.voice = voice,
           .samples = std::move(samples),
           .channels = channels,
           .left = voice->left,
           .right = voice->right});
}

void Mixer::Start(std::shared_ptr<Voice> voice, std::unique_ptr<Decoder> stream) {
    Start({.voice = voice, .stream = std::move(stream), .left = voice->left, .right = voice->right});
}

void Mixer::Start(Channel channel) {
    const std::scoped_lock lock(mutex_);
    // Finished channels go here, so that the device's thread never frees a track's samples.
    std::erase_if(channels_, [](const Channel& channel) { return channel.finished; });
    if (channels_.size() >= kMostChannels && !channel.voice->looping) return;
    channels_.push_back(std::move(channel));
}

void Mixer::Render(std::span<std::int16_t> output) {
    const std::scoped_lock lock(mutex_);
    sum_.assign(output.size(), 0);
    for (Channel& channel : channels_) Add(channel);

    for (std::size_t index = 0; index + 1 < output.size(); index += 2, ++frame_) {
        // The frame that comes in now is heard kLookahead frames later. Each frame still waiting caps the gain on a
        // straight line from none at its arrival down to what it needs when it is heard, so the gain never jumps.
        const std::size_t slot = frame_ % kLookahead;
        const std::array<float, 2> heard = late_[slot];
        const float heardCut = cuts_[slot];
        const float peak = std::max(std::abs(sum_[index]), std::abs(sum_[index + 1]));
        late_[slot] = {sum_[index], sum_[index + 1]};
        cuts_[slot] = peak > kCeiling ? 1 - kCeiling / peak : 0;
        if (cuts_[slot] > 0) lastCut_ = frame_;

        limit_ = std::min(limit_ + (1 - limit_) * kRelease, 1 - heardCut);
        for (std::size_t age = 0; age < kLookahead && frame_ - lastCut_ < kLookahead; ++age) {
            const float cut = cuts_[(frame_ + kLookahead - age) % kLookahead];
            if (cut > 0) limit_ = std::min(limit_, 1 - cut * static_cast<float>(age + 1) / kLookahead);
        }
        output[index] = static_cast<std::int16_t>(heard[0] * limit_);
        output[index + 1] = static_cast<std::int16_t>(heard[1] * limit_);
    }
}

void Mixer::Add(Channel& channel) {
    if (channel.finished) return;
    if (!channel.stream && channel.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const Voice& voice = *channel.voice;

    // Every change of level, a stop or a pause included, glides over the block: a jump would click.
    const bool stopped = voice.stopped;
    const bool held = stopped || voice.paused;
    const float fromLeft = std::exchange(channel.left, held ? 0 : voice.left.load());
    const float fromRight = std::exchange(channel.right, held ? 0 : voice.right.load());
    const bool isEmpty = !channel.stream && channel.samples.get().size() < static_cast<std::size_t>(channel.channels);
    channel.finished = stopped || isEmpty;
    if (isEmpty || (held && fromLeft == 0 && fromRight == 0)) return;

    if (Fill(channel)) channel.finished = true;
    for (std::size_t index = 0; index + 1 < sum_.size(); index += 2) {
        const float glide = static_cast<float>(index) / static_cast<float>(sum_.size());
        sum_[index] += block_[index] * Lerp(fromLeft, channel.left, glide);
        sum_[index + 1] += block_[index + 1] * Lerp(fromRight, channel.right, glide);
    }
}

bool Mixer::Fill(Channel& channel) {
    block_.assign(sum_.size() - sum_.size() % 2, 0);
    const bool looping = channel.voice->looping;
    std::size_t filled = 0;
    bool rewound = false;
    while (filled < block_.size()) {
        const std::span<std::int16_t> rest = std::span(block_).subspan(filled);
        std::size_t read = 0;
        if (channel.stream) {
            read = channel.stream->Read(rest);
        } else if (channel.channels == 1) {
            const Samples& samples = channel.samples.get();
            const std::size_t frames = std::min(rest.size() / 2, samples.size() - channel.position);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                rest[2 * frame] = rest[2 * frame + 1] = samples[channel.position + frame];
            }
            channel.position += frames;
            read = 2 * frames;
        } else {
            const Samples& samples = channel.samples.get();
            read = std::min(rest.size(), samples.size() - samples.size() % 2 - channel.position);
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(channel.position), read, rest.begin());
            channel.position += read;
        }
        filled += read;
        if (filled == block_.size()) break;
        // At the end: a loop starts again, unless there is nothing in it.
        if (!looping || (rewound && read == 0)) return true;
        channel.position = 0;
        if (channel.stream) channel.stream->Rewind();
        rewound = true;
    }
    return false;
}

}  // namespace rt::audio
