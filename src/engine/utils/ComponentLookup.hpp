#pragma once

#include <vector>

#include "runtime/scene/Node.hpp"

namespace Tolvane::Engine {

/// Remembers which component of a node answers for which class, so that asking again costs a few comparisons.
/// It notices components that are added, disabled or destroyed later.
class ComponentLookup {
public:
    /// The first enabled component of `node` that is a `T`, or null. Always pass the same node.
    template <typename T>
    T* Find(const rt::Node& node) {
        if (newest_ != node.GetComponents().back().get()) [[unlikely]]
            Forget(node);
        for (const Answer& answer : answers_) {
            if (answer.question != &typeid(T)) continue;
            if (!answer.match) return nullptr;
            const rt::Component* component = answer.component.Get();
            if (component && component->IsEnabled()) return static_cast<T*>(answer.match);
            Forget(node);
            break;
        }
        return Search<T>(node);
    }

private:
    struct Answer {
        const std::type_info* question;
        void* match;
        rt::Ref<rt::Component> component;
    };

    void Forget(const rt::Node& node) {
        answers_.clear();
        newest_ = node.GetComponents().back().get();
    }

    template <typename T>
    T* Search(const rt::Node& node) {
        bool sawDisabled = false;
        for (const auto& component : node.GetComponents()) {
            T* match = dynamic_cast<T*>(component.get());
            if (!match) continue;
            if (component->IsEnabled()) {
                answers_.push_back({&typeid(T), match, component.get()});
                return match;
            }
            sawDisabled = true;
        }
        if (!sawDisabled) answers_.push_back({&typeid(T), nullptr, nullptr});
        return nullptr;
    }

    std::vector<Answer> answers_;
    rt::Ref<rt::Component> newest_;
};

}  // namespace Tolvane::Engine
