#pragma once

#include <functional>

#include "runtime/scene/Component.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Kolbrin {

/// A full-screen fade, made at its first use and kept across scenes. A new fade cancels the one in progress.
class TransitionLayer final : public rt::Component {
public:
    static constexpr const char* kTemplatePath = "Kolbrin/Prefabs/Auxiliary/TransitionLayer";
    static void Build(rt::Node& node);

    static TransitionLayer& GetInstance();

    static rt::Task<> FadeIn(float duration);
    static rt::Task<> FadeOut(float duration);

    /// Fades in, awaits `action`, and fades out again, also after a failure. Only then does the outcome arrive.
    template <typename T = void>
    static rt::Task<T> Fade(float duration, std::type_identity_t<std::function<rt::Task<T>()>> action) {
        const rt::Task<T> covered = RunCovered<T>(duration, std::move(action));
        co_await rt::WhenEnded(covered);
        co_await FadeOut(duration);
        co_return covered.GetResult();
    }

    void OnWake() override;

private:
    template <typename T>
    static rt::Task<T> RunCovered(float duration, std::function<rt::Task<T>()> action) {
        co_await FadeIn(duration);
        co_return co_await action();
    }

    rt::Task<> FadeInInternal(float duration);
    rt::Task<> FadeOutInternal(float duration);

    rt::Ref<rt::ui::Image> _image;
    rt::Tween _tween;
};

}  // namespace Kolbrin
