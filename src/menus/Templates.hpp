#pragma once

#include <vector>

#include "runtime/scene/Template.hpp"

namespace Tolvane {

/// Every dialog of this layer, for `PrefabManager::inputDialog`.
void AddMenuDialogs(std::vector<rt::Template>& templates);

}  // namespace Tolvane
