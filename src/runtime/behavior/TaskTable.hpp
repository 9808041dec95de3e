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
    /// Exactly one of `test` and `act` is set. The object and its member are kept in the entry itself, so that a
    /// tick reads no other block of memory to reach the component.
    struct Entry {
        std::string_view name;
        std::size_t arity = 0;
        bool (*test)(const Entry& entry, const TreeTask& task) = nullptr;
        void (*act)(const Entry& entry, const TreeTask& task, std::span<const float> numbers) = nullptr;
        void* object = nullptr;
        /// A member pointer, of the type that `test` or `act` knows.
        alignas(void*) std::array<std::byte, 2 * sizeof(void*)> member{};

        bool Test(const TreeTask& task) const { return test(*this, task); }
        void Act(const TreeTask& task, std::span<const float> numbers) const { act(*this, task, numbers); }
    };

    /// A task that ends at once. `test` is a `bool` field of `object` or a member function that answers one, with
    /// or without a `const TreeTask&` parameter.
    template <typename T, typename Test>
        requires std::is_member_pointer_v<Test>
    void AddCondition(std::string_view name, T& object, Test test) {
        Entry entry{.name = name, .arity = 0, .object = &object, .member = Store(test)};
        entry.test = [](const Entry& self, [[maybe_unused]] const TreeTask& task) -> bool {
            T& target = *static_cast<T*>(self.object);
            const Test member = Load<Test>(self);
            if constexpr (std::is_invocable_v<Test, T&>) {
                return std::invoke(member, target);
            } else {
                return std::invoke(member, target, task);
            }
        };
        entries_.push_back(entry);
    }

    /// A task that is called in every tick until its handle is completed. The script supplies the numbers.
    template <typename T, typename Base, typename... Numbers>
    void AddAction(std::string_view name, T& object, void (Base::*action)(const TreeTask&, Numbers...)) {
        using Action = void (Base::*)(const TreeTask&, Numbers...);
        Entry entry{.name = name, .arity = sizeof...(Numbers), .object = &object, .member = Store(action)};
        entry.act = [](const Entry& self, const TreeTask& task, std::span<const float> numbers) {
            T& target = *static_cast<T*>(self.object);
            const Action member = Load<Action>(self);
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (target.*member)(task, static_cast<Numbers>(numbers[Index])...);
            }(std::index_sequence_for<Numbers...>());
        };
        entries_.push_back(entry);
    }

    std::span<const Entry> GetEntries() const { return entries_; }

private:
    template <typename Member>
    static std::array<std::byte, 2 * sizeof(void*)> Store(Member member) {
        static_assert(sizeof(Member) <= sizeof(Entry::member) && std::is_trivially_copyable_v<Member>);
        std::array<std::byte, 2 * sizeof(void*)> bytes{};
        std::memcpy(bytes.data(), &member, sizeof(Member));
        return bytes;
    }

    template <typename Member>
    static Member Load(const Entry& entry) {
        Member member;
        std::memcpy(&member, entry.member.data(), sizeof(Member));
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
