#pragma once

#include <string>

#include "runtime/audio/Clip.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Kolbrin {

/// Where a clip comes from, and how loud it is meant to be.
class IAudioInfo {
public:
    virtual ~IAudioInfo() = default;
    virtual float GetVolume() const = 0;
    virtual rt::Task<rt::audio::ClipPtr> Load() = 0;
};

/// A clip among the assets.
class AudioInfo final : public IAudioInfo, public rt::Object {
public:
    AudioInfo(std::string path, float volume) : _path(std::move(path)), volume_(volume) {}

    float GetVolume() const override { return volume_; }

    rt::Task<rt::audio::ClipPtr> Load() override {
        co_await rt::Delay(0);
        if (rt::audio::ClipPtr clip = rt::audio::LoadClip(_path)) co_return clip;
        throw std::invalid_argument("Could not load " + _path);
    }

private:
    std::string _path;
    float volume_;
};

/// A clip that is already at hand.
class ScriptableAudioInfo final : public IAudioInfo {
public:
    ScriptableAudioInfo(rt::audio::ClipPtr clip, float volume) : _audioClip(std::move(clip)), _volume(volume) {}

    float GetVolume() const override { return _volume; }
    rt::Task<rt::audio::ClipPtr> Load() override { return rt::CompletedTask(_audioClip); }

private:
    rt::audio::ClipPtr _audioClip;
    float _volume;
};

}  // namespace Kolbrin
