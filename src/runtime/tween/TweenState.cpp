/*
 * Drives all tweens from one list that shares ownership of their states. Each frame the player
 * adds the clock's delta to a tween's elapsed time, and `Seek` turns that into a loop and a time
 * within it. `ShowLoop` then applies the eased share and seeks the members of a sequence, which
 * may be sequences themselves. Callbacks may make or kill tweens on the way, so entries leave the
 * list only after the walk.
 */
#include "runtime/tween/TweenState.hpp"

#include "runtime/core/Runtime.hpp"

namespace rt {
namespace {

using detail::TweenState;

/// Float deltas do not add up exactly; without slack, a second's tween could take 61 frames.
constexpr double kSlack = 1e-5;

/// Advances the tweens once a frame, oldest first.
class TweenPlayer final : public Object {
public:
    TweenPlayer() { OnPhase(Phase::Tweens).Add(*this, &TweenPlayer::Advance); }

    TimeBase defaultBase = TimeBase::Scaled;
    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Advance() {
        const Clock& clock = GetClock();
        const std::size_t count = tweens.size();  // Those made on the way wait for the next frame.
        for (std::size_t index = 0; index < count; ++index) {
            if (index + kPrefetchAhead < count) Prefetch(tweens[index + kPrefetchAhead].get());
            // Refers to the state and not to its list entry, which moves if a callback makes a
            // tween and the vector grows.
            TweenState& tween = *tweens[index];
            if (tween.inSequence) continue;
            if (tween.IsPlaying()) {
                tween.elapsed += clock.Delta(tween.base);
                const bool returned = Contain(tween.owner, [&tween] { tween.over |= tween.Seek(tween.elapsed); });
                tween.over |= !returned;
            }
            if (!tween.IsPlaying() && tween.completion) tween.completion->Cancel();
        }
        // A playing tween stays without a look at whether its end is awaited, which lies in another cache line.
        std::erase_if(tweens, [](const auto& tween) {
            if (tween->inSequence) return true;
            if (tween->IsPlaying()) return false;
            return !(tween->completion && !tween->completion->IsDone());
        });
    }
};

}  // namespace

bool TweenState::Seek(double time) {
    time -= delay;
    if (time + kSlack < 0) return false;
    reached_ = true;
    // Marked before the call and not reset by `Rewind`, so a member that plays again keeps its
    // first starting value.
    if (!std::exchange(begun_, true) && begin) begin();

    const bool endless = loops == Tween::kForever && duration > 0;
    const bool isEnd = !endless && time + kSlack >= GetLength() - delay;
    // With 3 loops of 2 s, 4.5 s is loop 2 at 0.5 s. At 6 s the division would give loop 3, so the
    // end is pinned to the last loop. A duration of 0 is always at its end and never reaches the
    // division.
    const int loop = isEnd ? std::max(loops, 1) - 1 : static_cast<int>(std::max(time, 0.0) / duration);
    if (loop != loop_) {
        if (loop > loop_) ShowLoop(loop_, duration);  // The calls at the end of a sequence's loop still happen.
        if (loopMode != Loop::Yoyo) {
            for (const Step& step : steps) step.tween->Rewind();
        }
        loop_ = loop;
    }
    ShowLoop(loop, isEnd ? duration : time - static_cast<double>(duration) * loop);

    const bool arrives = isEnd && !atEnd_ && IsPlaying();
    atEnd_ = isEnd;
    if (arrives) {
        // Set before the handlers run, so they find the tween no longer playing. A member is not
        // over, since its sequence may loop or run back.
        over = !inSequence;
        completed();
        if (completion) completion->SetResult();
    }
    return isEnd;
}

void TweenState::ShowLoop(int index, double time) {
    const bool backwards = loopMode == Loop::Yoyo && index % 2 == 1;
    if (backwards) time = duration - time;

    if (apply) {
        const float share = ApplyEase(ease, duration > 0 ? static_cast<float>(time / duration) : 1.0f);
        apply(loopMode == Loop::Onward ? share + static_cast<float>(index) : share);
    }
    for (std::size_t count = 0; count < steps.size() && IsPlaying(); ++count) {
        // Copied, so that the member survives a callback that adds steps. Backwards, the latest
        // step goes first, which leaves the last word on a shared field to the earliest.
        const Step step = steps[backwards ? steps.size() - 1 - count : count];
        TweenState& member = *step.tween;
        const double memberTime = time - step.start;
        if (!member.IsPlaying() || (member.atEnd_ && memberTime + kSlack >= member.GetLength())) continue;
        if (memberTime + kSlack >= member.delay) {
            member.Seek(memberTime);
        } else if (member.reached_) {
            // The sequence has run back past this member's start: show its beginning, then let it
            // arrive and complete anew.
            member.ShowLoop(0, 0);
            member.Rewind();
        }
    }
}

void TweenState::Rewind() {
    reached_ = false;
    atEnd_ = false;
    loop_ = 0;
    for (const Step& step : steps) step.tween->Rewind();
}

std::shared_ptr<TweenState> detail::StartTween(Owner owner, float seconds) {
    TweenPlayer& player = Global<TweenPlayer>();
    auto tween = std::make_shared<TweenState>();
    tween->owner = std::move(owner);
    tween->duration = std::max(seconds, 0.0f);
    tween->base = player.defaultBase;
    return player.tweens.emplace_back(std::move(tween));
}

void tween::SetDefaultTimeBase(TimeBase base) { Global<TweenPlayer>().defaultBase = base; }

TimeBase tween::GetDefaultTimeBase() { return Global<TweenPlayer>().defaultBase; }

void tween::KillAllOf(const Object& owner) {
    // Only marks them, so a callback may call this while `Advance` walks the same list.
    for (const auto& tween : Global<TweenPlayer>().tweens) tween->over |= tween->owner.Is(owner);
}

}  // namespace rt
