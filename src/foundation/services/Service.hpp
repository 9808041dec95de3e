#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/Ref.hpp"
#include "runtime/tasks/Task.hpp"

namespace Tolvane {

/// Anything that the `ServiceLocator` can hold. It must also be an `rt::Object`: a `Service` or a component.
class IService {
public:
    virtual ~IService() = default;
    virtual rt::Task<bool> Initialize() = 0;
};

/// The base of the services that are not scene components.
class Service : public rt::Object, public IService {};

/// The name of a service in the registry, which its subclasses inherit:
///
///     static constexpr RegisterService kService{"StoreManager"};
struct RegisterService {
    std::string_view Name;

    template <class T>
    static std::string_view GetServiceName() {
        if constexpr (requires { T::kService.Name; }) {
            return T::kService.Name;
        } else {
            throw std::logic_error("The requested service is not registered: " + rt::ShortTypeName(typeid(T)));
        }
    }
};

/// Runs a service's loading at its first `Initialize`, and answers every later call with the same finished task.
class InitializationTask {
public:
    template <class Load>
    rt::Task<bool> Once(Load load) {
        if (!task_.IsValid()) {
            load();
            task_ = rt::CompletedTask(true);
        }
        return task_;
    }

private:
    rt::Task<bool> task_;
};

}  // namespace Tolvane
