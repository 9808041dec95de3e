#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "runtime/core/Ref.hpp"

namespace rt {

template <typename Signature>
class Callback;

/// A stored callable that may replace or destroy itself while it runs. Calling one that is empty, or whose owner
/// has gone, does nothing and answers a default value. Give an owner to whatever captures `this`.
template <typename Result, typename... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
    Callback(Function function) : Callback(kWholeRun, std::move(function)) {}

    template <typename Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Callback(Owner owner, Function function) : owner_(std::move(owner)) {
        if (IsEmptyFunction(function)) return;
        if constexpr (FitsInside<Function>()) {
            std::memcpy(inside_.data(), std::addressof(function), sizeof(Function));
            callInside_ = &CallInside<Function>;
        } else {
            shared_ = std::make_shared<Holder<Function>>(std::move(function));
        }
    }

    /// A member function, owned by its object.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T& object, Method method)
        : Callback(Owner(object), [&object, method](Args... arguments) {
              return static_cast<Result>((object.*method)(std::forward<Args>(arguments)...));
          }) {}

    Callback(const Callback& other) : owner_(other.owner_), callInside_(other.callInside_) {
        if (callInside_) {
            std::memcpy(inside_.data(), other.inside_.data(), sizeof(Inside));
        } else {
            shared_ = other.shared_;
        }
    }
    Callback(Callback&& other) noexcept : Callback() { Replace(std::move(other)); }
    Callback& operator=(const Callback& other) {
        if (this != &other) Replace(Callback(other));
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) Replace(std::move(other));
        return *this;
    }
    ~Callback() { EndFunction(); }

    explicit operator bool() const { return (callInside_ || shared_) && owner_.IsAlive(); }
    const Owner& GetOwner() const { return owner_; }

    Result operator()(Args... arguments) const {
        if (!*this) return Result();
        if (callInside_) {
            // A copy, in case it replaces or ends the callback that holds it: such a function is plain data.
            Inside running;
            std::memcpy(running.data(), inside_.data(), sizeof(Inside));
            return callInside_(running, std::forward<Args>(arguments)...);
        }
        // Kept alive while it runs, in case it replaces or ends the callback that holds it.
        const auto running = shared_;
        return running->Call(std::forward<Args>(arguments)...);
    }

private:
    struct Invoker {
        virtual ~Invoker() = default;
        virtual Result Call(Args... arguments) = 0;
    };

    /// The function in the same block as its count, so that a call reads one place.
    template <typename Function>
    struct Holder final : Invoker {
        explicit Holder(Function function) : function(std::move(function)) {}
        Result Call(Args... arguments) override {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(function, std::forward<Args>(arguments)...);
            } else {
                return std::invoke(function, std::forward<Args>(arguments)...);
            }
        }
        Function function;
    };

    /// Room for an object and a member function: what most callbacks hold.
    using Inside = std::array<std::byte, 3 * sizeof(void*)>;

    /// A small function that is plain data and that its call leaves as it was lies in the callback itself, so that
    /// calling it reads no other block; any other lies in a block of its own, shared by the copies.
    template <typename Function>
    static constexpr bool FitsInside() {
        return std::is_trivially_copyable_v<Function> && std::is_trivially_destructible_v<Function> &&
               sizeof(Function) <= sizeof(Inside) && alignof(Function) <= alignof(void*) &&
               std::is_invocable_r_v<Result, const Function&, Args...>;
    }

    template <typename Function>
    static Result CallInside(const Inside& inside, Args... arguments) {
        const Function& function = *std::launder(reinterpret_cast<const Function*>(inside.data()));
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, std::forward<Args>(arguments)...);
        } else {
            return std::invoke(function, std::forward<Args>(arguments)...);
        }
    }

    /// What a `std::function` would hold as empty.
    template <typename Function>
    static bool IsEmptyFunction(const Function& function) {
        if constexpr (std::is_pointer_v<Function> || std::is_member_pointer_v<Function>) {
            return function == nullptr;
        } else if constexpr (requires {
                                 typename Function::result_type;
                                 function.target_type();
                             }) {
            return !function;
        } else {
            return false;
        }
    }

    void EndFunction() noexcept {
        if (!callInside_) shared_.~shared_ptr();
    }

    /// Takes the function of `other`, which is left empty.
    void Replace(Callback&& other) noexcept {
        EndFunction();
        owner_ = std::move(other.owner_);
        callInside_ = std::exchange(other.callInside_, nullptr);
        if (callInside_) {
            std::memcpy(inside_.data(), other.inside_.data(), sizeof(Inside));
            new (&other.shared_) std::shared_ptr<Invoker>();
        } else {
            new (&shared_) std::shared_ptr<Invoker>(std::move(other.shared_));
        }
    }

    Owner owner_;
    union {
        std::shared_ptr<Invoker> shared_{};
        alignas(void*) Inside inside_;
    };
    /// Set while the function lies inside.
    Result (*callInside_)(const Inside&, Args...) = nullptr;
};

using Action = Callback<void()>;

}  // namespace rt
