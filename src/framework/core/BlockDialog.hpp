#pragma once

#include <functional>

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

    /// Runs `action` behind an overlay, which goes however the action ends.
    template <typename Action>
    static auto Block(Action action) {
        const Shown overlay;
        return action();
    }

    /// The same for an action that starts a task: the overlay stays until that has ended.
    template <typename T>
    static rt::Task<T> BlockAsync(std::function<rt::Task<T>()> action) {
        const Shown overlay;
        co_return co_await action();
    }

private:
    struct Shown {
        ~Shown() {
            if (dialog) dialog->Hide();
        }

        rt::Ref<BlockDialog> dialog = Show();
    };
};

}  // namespace Kolbrin
