#pragma once

#include <functional>
#include <type_traits>

#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Task.hpp"

namespace Kolbrin {

/// An overlay that swallows all input for as long as it exists.
class BlockDialog final : public rt::Component {
public:
    static constexpr const char* kTemplatePath = "Kolbrin/Prefabs/Auxiliary/BlockDialog";
    static void Build(rt::Node& node);

    static BlockDialog& Show();
    void Hide();

    /// Runs `action` behind an overlay, which goes however the action ends. When the action starts a task, the
    /// overlay stays until that task has ended, and the answer is a task of the same result.
    template <typename Action>
    static auto Block(Action action) {
        using Result = std::invoke_result_t<Action&>;
        if constexpr (IsTask<Result>::value) {
            return BlockUntilDone<typename IsTask<Result>::Value>(std::move(action));
        } else {
            const Shown overlay;
            return action();
        }
    }

private:
    template <typename T>
    struct IsTask : std::false_type {};
    template <typename T>
    struct IsTask<rt::Task<T>> : std::true_type {
        using Value = T;
    };

    // A coroutine, so that an action that throws before its task exists still takes the overlay away.
    template <typename T>
    static rt::Task<T> BlockUntilDone(std::function<rt::Task<T>()> action) {
        const Shown overlay;
        co_return co_await action();
    }

    struct Shown {
        ~Shown() {
            if (dialog) dialog->Hide();
        }

        rt::Ref<BlockDialog> dialog = Show();
    };
};

}  // namespace Kolbrin
