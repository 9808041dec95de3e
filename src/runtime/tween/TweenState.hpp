#pragma once

#include <optional>

#include "runtime/tween/Tween.hpp"

namespace rt::detail {

/// One tween or sequence: what it changes, and where on its timeline it is.
class TweenState {
public:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner;
    TimeBase base = TimeBase::Scaled;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    Loop loopMode = Loop::Restart;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Signal<> completed;
    std::optional<TaskSource<>> completion;

    /// The members of a sequence, by starting time.
    std::vector<Step> steps;
    float lastStepStart = 0;

    double elapsed = 0;
    bool inSequence = false;
    bool over = false;

    bool IsPlaying() const { return !over && owner.KeepsTimers(); }

    /// With the delay and all loops; a tween that loops for ever counts one.
    float GetLength() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    /// Shows the tween as it is `time` after its start, and answers whether that is its end.
    bool Seek(double time);

private:
    void ShowLoop(int index, double time);
    void Rewind();

    bool begun_ = false;
    bool reached_ = false;
    bool atEnd_ = false;
    int loop_ = 0;
};

/// Starts playing a new tween in the default time base.
std::shared_ptr<TweenState> StartTween(Owner owner, float seconds);

}  // namespace rt::detail
