#pragma once

#include <vector>

#include "runtime/scene/Template.hpp"

namespace Tolvane {

/// The notice, the two spinners and the message box, for `PrefabManager::inputDialog`.
void AddCommonDialogs(std::vector<rt::Template>& templates);

/// What this layer loads by resource path.
void RegisterDialogResources();

}  // namespace Tolvane
