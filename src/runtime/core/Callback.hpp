#pragma once

#include <functional>
#include <memory>
#include <type_traits>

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
        if (!IsEmptyFunction(function)) function_ = std::make_shared<Holder<Function>>(std::move(function));
    }

    /// A member function, owned by its object.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T& object, Method method)
        : Callback(Owner(object), [&object, method](Args... arguments) {
              return static_cast<Result>((object.*method)(std::forward<Args>(arguments)...));
          }) {}

    explicit operator bool() const { return function_ && owner_.IsAlive(); }
    const Owner& GetOwner() const { return owner_; }

    Result operator()(Args... arguments) const {
        if (!*this) return Result();
        // Kept alive while it runs, in case it replaces or ends the callback that holds it.
        const auto running = function_;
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

    Owner owner_;
    std::shared_ptr<Invoker> function_;
};

using Action = Callback<void()>;

}  // namespace rt
