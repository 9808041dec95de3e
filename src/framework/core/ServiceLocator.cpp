/*
 * Keeps one shared service under each name and throws when a requested name is absent.
 */
#include "framework/core/ServiceLocator.hpp"

#include <stdexcept>

#include "runtime/core/Global.hpp"

namespace Kolbrin {

void IServiceLocator::ThrowUnnamed(const std::type_info& type) {
    throw std::logic_error("The requested service is not registered: " + rt::ShortTypeName(type));
}

IServiceLocator& ServiceLocator::Instance() { return rt::Global<ServiceLocator>(); }

std::shared_ptr<Service> ServiceLocator::Resolve(std::string_view name) const {
    const auto found = _services.find(name);
    if (found == _services.end()) throw std::out_of_range("Cannot find the requested service: " + std::string(name));
    return found->second;
}

void ServiceLocator::Store(std::string_view name, std::shared_ptr<Service> service) {
    // The map keeps the view, not the characters, so these must outlive it, as those of a
    // `kService` literal do. Whoever resolved a replaced service still holds it.
    _services[name] = std::move(service);
}

}  // namespace Kolbrin
