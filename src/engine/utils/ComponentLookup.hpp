#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "runtime/scene/Node.hpp"

namespace Tolvane::Engine {

/// What every `ComponentLookup` shares: the slots of the classes that are asked for.
class ComponentSlots {
public:
    /// Gives `T...` the next slots, in this order. Called at start-up, before any look-up asks, for the classes that
    /// every step asks about, so that their answers share a cache line.
    template <typename... T>
    static void PlaceFirst() {
        (SlotOf<T>(), ...);
    }

protected:
    /// Every class that is asked for gets the next slot, the same in every lookup. A unit asks for a few dozen.
    static std::size_t NextSlot();

    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    /// What a slot holds before its class is asked for. Null answers that the node has none.
    static void* Unasked() { return &unasked_; }

private:
    /// Only its address is used.
    static inline char unasked_ = 0;
};

/// Remembers which component of a node answers for which class, so that asking again reads one slot.
/// It notices components that are added, disabled or destroyed later, by the node's version of its components.
/// The answers for `Near` lie in the lookup itself, for the classes that other units ask about most; the others in
/// a block of their own.
template <typename... Near>
class ComponentLookup : ComponentSlots {
public:
    /// The first enabled component of `node` that is a `T`, or null. Always pass the same node.
    template <typename T>
    T* Find(const rt::Node& node) {
        if (version_ != node.GetComponentsVersion()) [[unlikely]]
            Forget(node);
        if constexpr (constexpr std::size_t place = NearPlace<T>(); place < sizeof...(Near)) {
            if (near_[place] == Unasked()) [[unlikely]]
                near_[place] = Search<T>(node);
            return static_cast<T*>(near_[place]);
        } else {
            const std::size_t slot = SlotOf<T>();
            if (slot < answers_.size() && answers_[slot] != Unasked()) return static_cast<T*>(answers_[slot]);
            if (slot >= answers_.size()) answers_.resize(slot + 1, Unasked());
            answers_[slot] = Search<T>(node);
            return static_cast<T*>(answers_[slot]);
        }
    }

private:
    template <typename T>
    static constexpr std::size_t NearPlace() {
        constexpr std::array<bool, sizeof...(Near) + 1> matches{std::is_same_v<std::remove_cv_t<T>, Near>..., true};
        std::size_t place = 0;
        while (!matches[place]) ++place;
        return place;
    }

    void Forget(const rt::Node& node) {
        near_.fill(Unasked());
        for (void*& answer : answers_) answer = Unasked();
        version_ = node.GetComponentsVersion();
    }

    template <typename T>
    static T* Search(const rt::Node& node) {
        for (const auto& component : node.GetComponents()) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && component->IsEnabled()) return match;
        }
        return nullptr;
    }

    /// Never a node's first version, so that the first question searches.
    std::uint32_t version_ = UINT32_MAX;
    std::array<void*, sizeof...(Near)> near_{};
    /// By slot.
    std::vector<void*> answers_;
};

}  // namespace Tolvane::Engine
