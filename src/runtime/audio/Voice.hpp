#pragma once

#include <atomic>

namespace rt::audio {

/// The controls of one playing sound: the game's thread sets them and the device's reads them.
struct Voice {
    std::atomic<float> left = 0;
    std::atomic<float> right = 0;
    std::atomic<bool> looping = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
};

}  // namespace rt::audio
