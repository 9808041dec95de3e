#include "engine/utils/TypeCache.hpp"

#include <cxxabi.h>
#include <span>

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {
namespace {

/// Answers whether `type` leads up to one of the two roots, and if so appends the classes below that root.
/// The language has no way to list a class's bases; the platform's ABI does.
bool CollectChain(const std::type_info& type, TypeCache::Chain& chain) {
    if (type == typeid(Entity) || type == typeid(EntityComponent)) return true;

    bool leadsToRoot = false;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        leadsToRoot = CollectChain(*single->__base_type, chain);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(&multiple->__base_info[0], multiple->__base_count)) {
            leadsToRoot = leadsToRoot || CollectChain(*base.__base_type, chain);
        }
    }
    if (leadsToRoot) chain.push_back(&type);
    return leadsToRoot;
}

}  // namespace

const std::string& TypeCache::GetName(const std::type_info& type) {
    const auto [entry, isNew] = typeNames.try_emplace(&type);
    if (isNew) entry->second = rt::ShortTypeName(type);
    return entry->second;
}

const TypeCache::Chain& TypeCache::GetEntityTree(const std::type_info& type) {
    const auto [entry, isNew] = entityTrees.try_emplace(&type);
    if (isNew) CollectChain(type, entry->second);
    return entry->second;
}

}  // namespace Tolvane::Engine
