#pragma once

#include <vector>

#include "runtime/scene/Template.hpp"

namespace Tolvane {

/// The dialogs that frame a battle, for `PrefabManager::inputDialog`.
void AddMatchDialogs(std::vector<rt::Template>& templates);

}  // namespace Tolvane
