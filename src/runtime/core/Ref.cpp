#include "runtime/core/Ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace rt {

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    name.pop_back();  // The asterisk: a pointer's type is known even where the class is only declared.
    throw std::logic_error("Used an empty reference to " + name);
}

}  // namespace rt
