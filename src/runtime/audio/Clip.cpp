#include "runtime/audio/Clip.hpp"

#include <cstdint>
#include <map>

#include "runtime/audio/SoundOutput.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/core/Global.hpp"

namespace rt::audio {
namespace {

struct LoadedClips {
    std::map<std::string, ClipPtr, std::less<>> byName;
};

/// The little-endian number that stands `offset` bytes after `mark`; 0 when the bytes are not there.
std::uint64_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
    std::uint64_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + size]);
    return number;
}

}  // namespace

ClipPtr ParseClip(std::string name, std::string encoded) {
    using namespace std::string_view_literals;
    // The first packet gives the channels and the sample rate, and the page that ends the stream the number of
    // samples.
    const std::size_t header = encoded.find("\x01vorbis"sv);
    const auto channels = static_cast<int>(NumberAfter(encoded, header, 11, 1));
    const std::uint64_t rate = NumberAfter(encoded, header, 12, 4);
    const std::uint64_t samples = NumberAfter(encoded, encoded.rfind("OggS\0"sv), 6, 8);
    if (rate == 0 || samples == 0) throw DataError(name + ".ogg", "is not an Ogg Vorbis sound");
    if (channels < 1 || channels > 2) throw DataError(name + ".ogg", "is neither mono nor stereo");
    const float seconds = static_cast<float>(samples) / static_cast<float>(rate);
    return std::make_shared<Clip>(Clip{std::move(name), std::move(encoded), seconds, channels});
}

ClipPtr LoadClip(std::string_view name) {
    auto& loaded = Global<LoadedClips>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string file = std::string(name) + ".ogg";
    if (!AssetExists(file)) return nullptr;
    const ClipPtr clip = ParseClip(std::string(name), ReadAsset(file));
    Global<SoundOutput>().Prepare(clip);
    return loaded[clip->name] = clip;
}

}  // namespace rt::audio
