#pragma once

#include <vector>

#include "runtime/scene/Template.hpp"

namespace Tolvane {

/// Every dialog of this layer, for `PrefabManager::inputDialog`.
void AddMenuDialogs(std::vector<rt::Template>& templates);

/// Files the menus' other templates under their resource paths.
void RegisterMenuResources();

}  // namespace Tolvane
