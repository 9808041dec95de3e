#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "runtime/audio/Clip.hpp"

namespace rt::audio {

/// Turns a clip into interleaved stereo at `kSampleRate`, a block at a time, so that a long one need not be held
/// whole. A mono clip is heard on both sides.
class Decoder {
public:
    /// Throws `DataError` when the clip's bytes are no sound at the mixer's rate.
    explicit Decoder(ClipPtr clip);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Fills `stereo` from where the last read ended, and answers how many samples it wrote: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> stereo);
    void Rewind();

private:
    struct File;

    ClipPtr clip_;
    std::unique_ptr<File> file_;
};

}  // namespace rt::audio
