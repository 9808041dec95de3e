#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rt::audio {

/// A sound among the assets, in Ogg Vorbis. Its length is known at once; it is decoded only to be heard.
struct Clip {
    std::string name;
    std::string encoded;
    float seconds = 0;
    int channels = 2;
};

using ClipPtr = std::shared_ptr<const Clip>;

/// The clip of a name such as "Audio/UISFX_Tap", or null when there is no such file. A broken one is a `DataError`.
ClipPtr LoadClip(std::string_view name);

/// Reads a clip from the bytes of its file.
ClipPtr ParseClip(std::string name, std::string encoded);

}  // namespace rt::audio
