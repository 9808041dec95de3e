/*
 * Lets vorbisfile decode an Ogg Vorbis clip straight from memory. The constructor opens the stream
 * over the clip's bytes through the three callbacks and checks its channels and rate; `Read` then
 * pulls samples from wherever vorbisfile stands, and `Rewind` puts it back at the start.
 */
#include "runtime/audio/Decoder.hpp"

#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Assets.hpp"

namespace rt::audio {
namespace {

/// The clip's bytes, read as if they were a file.
struct Bytes {
    std::string_view all;
    std::size_t at = 0;
};

std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& bytes = *static_cast<Bytes*>(source);
    const std::size_t length = std::min(size * count, bytes.all.size() - bytes.at);
    std::memcpy(into, bytes.all.data() + bytes.at, length);
    bytes.at += length;
    return size == 0 ? 0 : length / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& bytes = *static_cast<Bytes*>(source);
    const auto size = static_cast<ogg_int64_t>(bytes.all.size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(bytes.at) : size;
    // The end itself is a valid place, as vorbisfile seeks there to learn the length. With 100
    // bytes and `at` 40, SEEK_CUR by 70 gives 110 and is refused, leaving `at` alone. `ReadBytes`
    // relies on `at` never passing the size, or its subtraction would wrap.
    if (from + offset < 0 || from + offset > size) return -1;
    bytes.at = static_cast<std::size_t>(from + offset);
    return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<Bytes*>(source)->at); }

constexpr ov_callbacks kFromBytes{ReadBytes, SeekBytes, nullptr, TellBytes};

}  // namespace

// vorbisfile keeps the address of `bytes`, so both live in one heap object that does not move.
struct Decoder::File {
    Bytes bytes;
    OggVorbis_File vorbis{};
    int channels = 0;
    std::vector<std::int16_t> mono;

    ~File() { ov_clear(&vorbis); }
};

Decoder::Decoder(ClipPtr clip) : clip_(std::move(clip)), file_(std::make_unique<File>()) {
    file_->bytes.all = clip_->encoded;
    const std::string name = clip_->name + ".ogg";
    if (ov_open_callbacks(&file_->bytes, &file_->vorbis, nullptr, 0, kFromBytes) != 0) {
        // The throw still destroys `file_`, so the struct is zeroed to leave `ov_clear` nothing to
        // release.
        file_->vorbis = {};
        throw DataError(name, "cannot be decoded");
    }
    const vorbis_info* info = ov_info(&file_->vorbis, -1);
    if (!info || info->channels < 1 || info->channels > 2) throw DataError(name, "is neither mono nor stereo");
    if (info->rate != kSampleRate) throw DataError(name, fmt::format("is not at {} Hz", kSampleRate));
    file_->channels = info->channels;
}

Decoder::~Decoder() = default;

std::size_t Decoder::Read(std::span<std::int16_t> stereo) {
    const bool isMono = file_->channels == 1;
    if (isMono) file_->mono.resize(stereo.size() / 2);
    const std::span<std::int16_t> target = isMono ? std::span<std::int16_t>(file_->mono) : stereo;
    std::size_t filled = 0;
    // `ov_read` hands out at most one packet's worth a call, so filling a block can take several.
    while (filled < target.size()) {
        int section = 0;
        const long bytes =
            ov_read(&file_->vorbis, reinterpret_cast<char*>(target.data() + filled),
                    static_cast<int>((target.size() - filled) * sizeof(std::int16_t)), 0, 2, 1, &section);
        if (bytes == OV_HOLE) continue;  // A gap in the data, which the decoder has stepped over.
        // Zero is the end of the stream; an error other than a gap ends the sound early.
        if (bytes <= 0) break;
        filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    if (!isMono) return filled;
    for (std::size_t index = 0; index < filled; ++index) stereo[2 * index] = stereo[2 * index + 1] = target[index];
    // 1000 decoded mono samples are answered as 2000.
    return 2 * filled;
}

void Decoder::Rewind() { ov_raw_seek(&file_->vorbis, 0); }

}  // namespace rt::audio
