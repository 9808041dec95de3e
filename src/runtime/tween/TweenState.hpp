#pragma once

#include <optional>

#include "runtime/tween/Tween.hpp"

namespace rt::detail {

/// One tween or sequence: what it changes, and where on its timeline it is. A frame reads the first cache line of
/// every tween, and of the members of a sequence, before it knows whether there is more to do: what it reads there
/// lies together, and the block is aligned so that the line stays whole.
class alignas(64) TweenState {
public:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner;
    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    TimeBase base = TimeBase::Scaled;
    Loop loopMode = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool inSequence = false;
    bool over = false;

private:
    bool begun_ = false;
    bool reached_ = false;
    bool atEnd_ = false;
    int loop_ = 0;

public:
    std::function<void(float)> apply;
    /// The members of a sequence, by starting time.
    std::vector<Step> steps;
    float lastStepStart = 0;

    std::function<void()> begin;
    Signal<> completed;
    std::optional<TaskSource<>> completion;

    bool IsPlaying() const { return !over && owner.KeepsTimers(); }

    /// With the delay and all loops; a tween that loops for ever counts one.
    float GetLength() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    /// Shows the tween as it is `time` after its start, and answers whether that is its end.
    bool Seek(double time);

private:
    void ShowLoop(int index, double time);
    void Rewind();
};

/// Starts playing a new tween in the default time base.
std::shared_ptr<TweenState> StartTween(Owner owner, float seconds);

}  // namespace rt::detail
