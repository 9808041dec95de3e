#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "runtime/scene/Node.hpp"

namespace Tolvane::Engine {

/// Remembers which component of a node answers for which class, so that asking again costs a few comparisons.
/// It notices components that are added, disabled or destroyed later, by the node's version of its components.
class ComponentLookup {
public:
    /// The first enabled component of `node` that is a `T`, or null. Always pass the same node.
    template <typename T>
    T* Find(const rt::Node& node) {
        if (version_ != node.GetComponentsVersion()) [[unlikely]] {
            answers_.clear();
            version_ = node.GetComponentsVersion();
        }
        for (const Answer& answer : answers_) {
            if (answer.question == &typeid(T)) return static_cast<T*>(answer.match);
        }
        return Search<T>(node);
    }

private:
    struct Answer {
        const std::type_info* question;
        void* match;
    };

    template <typename T>
    T* Search(const rt::Node& node) {
        T* found = nullptr;
        for (const auto& component : node.GetComponents()) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && component->IsEnabled()) {
                found = match;
                break;
            }
        }
        answers_.push_back({&typeid(T), found});
        return found;
    }

    std::vector<Answer> answers_;
    /// Never a node's first version, so that the first question searches.
    std::uint32_t version_ = UINT32_MAX;
};

}  // namespace Tolvane::Engine
