#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/scene/Node.hpp"

namespace Tolvane::Engine {

/// Remembers which component of a node answers for which class, so that asking again reads one slot.
/// It notices components that are added, disabled or destroyed later, by the node's version of its components.
class ComponentLookup {
public:
    /// The first enabled component of `node` that is a `T`, or null. Always pass the same node.
    template <typename T>
    T* Find(const rt::Node& node) {
        if (version_ != node.GetComponentsVersion()) [[unlikely]]
            Forget(node);
        const std::size_t slot = SlotOf<T>();
        if (slot < answers_.size() && answers_[slot] != Unasked()) return static_cast<T*>(answers_[slot]);
        return Search<T>(node, slot);
    }

private:
    /// Every class that is asked for gets the next slot, the same in every lookup. A unit asks for a few dozen.
    static std::size_t NextSlot();

    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    /// What a slot holds before its class is asked for. Null answers that the node has none.
    static void* Unasked() { return &unasked_; }
    /// Only its address is used.
    static inline char unasked_ = 0;

    void Forget(const rt::Node& node);

    template <typename T>
    T* Search(const rt::Node& node, std::size_t slot) {
        T* found = nullptr;
        for (const auto& component : node.GetComponents()) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && component->IsEnabled()) {
                found = match;
                break;
            }
        }
        if (slot >= answers_.size()) answers_.resize(slot + 1, Unasked());
        answers_[slot] = found;
        return found;
    }

    /// By slot.
    std::vector<void*> answers_;
    /// Never a node's first version, so that the first question searches.
    std::uint32_t version_ = UINT32_MAX;
};

}  // namespace Tolvane::Engine
