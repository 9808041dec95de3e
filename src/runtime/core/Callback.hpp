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
    Callback(Owner owner, Function function)
        : owner_(std::move(owner)), function_(std::make_shared<std::function<Result(Args...)>>(std::move(function))) {}

    /// A member function, owned by its object.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T& object, Method method)
        : Callback(Owner(object), [&object, method](Args... arguments) {
              return static_cast<Result>((object.*method)(std::forward<Args>(arguments)...));
          }) {}

    explicit operator bool() const { return function_ && *function_ && owner_.IsAlive(); }
    const Owner& GetOwner() const { return owner_; }

    Result operator()(Args... arguments) const {
        if (!*this) return Result();
        const auto running = function_;
        return (*running)(std::forward<Args>(arguments)...);
    }

private:
    Owner owner_;
    std::shared_ptr<std::function<Result(Args...)>> function_;
};

using Action = Callback<void()>;

}  // namespace rt
