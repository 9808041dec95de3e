#pragma once

#include <vector>

#include "foundation/scenes/PrefabManager.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// The templates of every unit and of the statue, for the `PrefabManager`.
std::vector<EntitySerializableClass> ListUnitTemplates();

/// What follows a statue's collapse.
enum class StatueFall { kEndsLevel, kBringsBoss };

// For a level's builder, which also places the node.
void BuildStatue(rt::Node& node, FactionType side, StatueFall fall = StatueFall::kEndsLevel);
void BuildMine(rt::Node& node, FactionType side);

}  // namespace Tolvane::Engine
