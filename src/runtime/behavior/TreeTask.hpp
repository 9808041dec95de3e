#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/core/Ref.hpp"

namespace rt {

class BehaviorTree;

/// A handle to one run of one task of a behaviour tree. It may be stored and completed later. Once that run has
/// ended or been interrupted, or when the handle is empty, completing it does nothing.
class TreeTask {
public:
    TreeTask() = default;

    void Succeed() const { Complete(true); }
    void Fail() const { Complete(false); }
    void Complete(bool succeeded) const;

    bool IsRunning() const;

    // The rest is for the task's own call.

    bool IsFirstTick() const;

    /// What the task keeps at its place in the tree, from tick to tick and from run to run.
    template <typename T>
    T& Data() const {
        std::any& slot = GetSlot();
        T* data = std::any_cast<T>(&slot);
        return data ? *data : slot.emplace<T>();
    }

    /// Whether anybody would read a debug text, so that none is formatted in vain.
    bool IsInspected() const;
    void SetDebugText(std::string text) const;

private:
    friend class BehaviorTree;

    TreeTask(BehaviorTree& tree, std::size_t step, std::uint32_t run);
    std::any& GetSlot() const;

    Ref<BehaviorTree> tree_;
    std::size_t step_ = 0;
    std::uint32_t run_ = 0;
};

}  // namespace rt
