#pragma once

#include <array>
#include <cstddef>
#include <cstring>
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
    /// How a tree calls one task: the object and its member are kept here, so that a tick reads no other block of
    /// memory to reach the component, and a tree keeps a copy for each of its steps, side by side in its own order,
    /// two to a cache line.
    struct alignas(32) Call {
        /// A condition's answer, or that an action was called.
        enum class Outcome : unsigned char { kFalse, kTrue, kActed };

        Outcome (*run)(const Call& call, const TreeTask& task, std::span<const float> numbers) = nullptr;
        void* object = nullptr;
        /// A member pointer, of the type that `run` knows.
        alignas(void*) std::array<std::byte, 2 * sizeof(void*)> member{};

        Outcome operator()(const TreeTask& task, std::span<const float> numbers) const {
            return run(*this, task, numbers);
        }
    };
    static_assert(sizeof(Call) == 32);

    struct Entry {
        std::string_view name;
        std::size_t arity = 0;
        Call call;
    };

    /// A task that ends at once. `test` is a `bool` field of `object` or a member function that answers one, with
    /// or without a `const TreeTask&` parameter.
    template <typename T, typename Test>
        requires std::is_member_pointer_v<Test>
    void AddCondition(std::string_view name, T& object, Test test) {
        Call call{.object = &object, .member = Store(test)};
        call.run = [](const Call& self, [[maybe_unused]] const TreeTask& task, std::span<const float>) {
            T& target = *static_cast<T*>(self.object);
            const Test member = Load<Test>(self);
            bool answer = false;
            if constexpr (std::is_invocable_v<Test, T&>) {
                answer = std::invoke(member, target);
            } else {
                answer = std::invoke(member, target, task);
            }
            return answer ? Call::Outcome::kTrue : Call::Outcome::kFalse;
        };
        entries_.push_back({.name = name, .arity = 0, .call = call});
    }

    /// A task that is called in every tick until its handle is completed. The script supplies the numbers.
    template <typename T, typename Base, typename... Numbers>
    void AddAction(std::string_view name, T& object, void (Base::*action)(const TreeTask&, Numbers...)) {
        using Action = void (Base::*)(const TreeTask&, Numbers...);
        Call call{.object = &object, .member = Store(action)};
        call.run = [](const Call& self, const TreeTask& task, std::span<const float> numbers) {
            T& target = *static_cast<T*>(self.object);
            const Action member = Load<Action>(self);
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (target.*member)(task, static_cast<Numbers>(numbers[Index])...);
            }(std::index_sequence_for<Numbers...>());
            return Call::Outcome::kActed;
        };
        entries_.push_back({.name = name, .arity = sizeof...(Numbers), .call = call});
    }

    std::span<const Entry> GetEntries() const { return entries_; }

private:
    template <typename Member>
    static std::array<std::byte, 2 * sizeof(void*)> Store(Member member) {
        static_assert(sizeof(Member) <= sizeof(Call::member) && std::is_trivially_copyable_v<Member>);
        std::array<std::byte, 2 * sizeof(void*)> bytes{};
        std::memcpy(bytes.data(), &member, sizeof(Member));
        return bytes;
    }

    template <typename Member>
    static Member Load(const Call& call) {
        Member member;
        std::memcpy(&member, call.member.data(), sizeof(Member));
        return member;
    }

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
