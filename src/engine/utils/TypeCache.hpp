#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Tolvane::Engine {

/// What the world needs to know of classes, worked out once for each.
class TypeCache {
public:
    using Chain = std::vector<const std::type_info*>;

    /// Without its namespaces.
    const std::string& GetName(const std::type_info& type);
    /// The classes from just below `Entity`, or `EntityComponent`, down to `type` itself.
    const Chain& GetEntityTree(const std::type_info& type);

private:
    std::unordered_map<const std::type_info*, std::string> typeNames;
    std::unordered_map<const std::type_info*, Chain> entityTrees;
};

}  // namespace Tolvane::Engine
