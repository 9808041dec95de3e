#pragma once

#include <memory>
#include <string>

#include "runtime/audio/Clip.hpp"
#include "runtime/audio/Voice.hpp"
#include "runtime/core/Ref.hpp"

namespace rt::audio {

/// Where the run's sound goes: to the sound device, to a recording, or (without either) nowhere.
/// The game never hears back from it, so it plays the same in all three cases.
class SoundOutput final : public Object {
public:
    SoundOutput();
    ~SoundOutput() override;

    /// Starts decoding a short clip in the background, so that its first use is not late.
    void Prepare(const ClipPtr& clip);

    void Start(const ClipPtr& clip, std::shared_ptr<Voice> voice);

    /// In a run without a window: mixes the sounds started from now on, frame by frame, into a WAV file.
    void Record(const std::string& path);

private:
    struct Device;

    void RecordFrame();

    std::unique_ptr<Device> device_;
};

}  // namespace rt::audio
