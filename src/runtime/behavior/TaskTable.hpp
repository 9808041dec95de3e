#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/behavior/TreeTask.hpp"

namespace rt {

/// The tasks that the components of one node offer to its behaviour tree. A name may be used once per number of
/// arguments, and must outlive the table (a literal does).
class TaskTable {
public:
    /// Exactly one of `test` and `act` is set.
    struct Entry {
        std::string_view name;
        std::size_t arity = 0;
        std::function<bool(const TreeTask&)> test;
        std::function<void(const TreeTask&, std::span<const float>)> act;
    };

    /// A task that ends at once. `test` is a `bool` field of `object` or a member function that answers one, with
    /// or without a `const TreeTask&` parameter.
    template <typename T, typename Test>
    void AddCondition(std::string_view name, T& object, Test test) {
        const auto call = [&object, test]([[maybe_unused]] const TreeTask& task) -> bool {
            if constexpr (std::is_invocable_v<Test, T&>) {
                return std::invoke(test, object);
            } else {
                return std::invoke(test, object, task);
            }
        };
        entries_.push_back({name, 0, call, nullptr});
    }

    /// A task that is called in every tick until its handle is completed. The script supplies the numbers.
    template <typename T, typename Base, typename... Numbers>
    void AddAction(std::string_view name, T& object, void (Base::*action)(const TreeTask&, Numbers...)) {
        const auto call = [&object, action](const TreeTask& task, std::span<const float> numbers) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (object.*action)(task, static_cast<Numbers>(numbers[Index])...);
            }(std::index_sequence_for<Numbers...>());
        };
        entries_.push_back({name, sizeof...(Numbers), nullptr, call});
    }

    std::span<const Entry> GetEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// A component whose operations the behaviour tree on its node can call by name.
class TaskProvider {
public:
    /// May be called before the component has woken.
    virtual void DeclareTasks(TaskTable& tasks) = 0;

protected:
    ~TaskProvider() = default;
};

}  // namespace rt
