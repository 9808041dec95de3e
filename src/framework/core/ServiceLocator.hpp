#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "runtime/core/Ref.hpp"

namespace Kolbrin {

/// The base of a service's interface, which names itself with a member:
///
///     static constexpr ServiceAttribute kService{"Kolbrin.ILogManager"};
///
/// The classes that implement the interface inherit that name.
class Service {
public:
    virtual ~Service() = default;
};

struct ServiceAttribute {
    std::string_view Name;
};

/// The member that an object wants filled. It lists them, in order: `auto Injected() { return std::tie(_log); }`.
template <typename T>
struct InjectAttribute : std::shared_ptr<T> {
    using std::shared_ptr<T>::operator=;
};

/// Finds services by the name of their interface.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    /// Replaces an earlier service of the same name.
    template <typename T>
    void Provide(std::shared_ptr<T> service) {
        if constexpr (HasName<T>) {
            Store(T::kService.Name, std::move(service));
        } else {
            ThrowUnnamed(typeid(T));
        }
    }

    template <typename T>
    std::shared_ptr<T> Resolve() const {
        if constexpr (HasName<T>) {
            const std::shared_ptr<Service> service = Resolve(T::kService.Name);
            return {service, &dynamic_cast<T&>(*service)};
        } else {
            ThrowUnnamed(typeid(T));
        }
    }

    virtual std::shared_ptr<Service> Resolve(std::string_view name) const = 0;

    template <typename T>
    void ResolveInjection(T& value) const {
        std::apply([this](auto&... members) { (this->Fill(members), ...); }, value.Injected());
    }

private:
    template <typename T>
    static constexpr bool HasName = requires { T::kService.Name; };

    template <typename T>
    void Fill(InjectAttribute<T>& member) const {
        member = Resolve<T>();
    }

    virtual void Store(std::string_view name, std::shared_ptr<Service> service) = 0;
    [[noreturn]] static void ThrowUnnamed(const std::type_info& type);
};

/// The framework's own locator; it has nothing to do with the registry of a game that uses the framework.
class ServiceLocator final : public IServiceLocator {
public:
    static IServiceLocator& Instance();

    using IServiceLocator::Resolve;
    std::shared_ptr<Service> Resolve(std::string_view name) const override;

private:
    void Store(std::string_view name, std::shared_ptr<Service> service) override;

    std::map<std::string_view, std::shared_ptr<Service>> _services;
};

}  // namespace Kolbrin
