#pragma once

namespace Tolvane {

class ConfigManager;

/// Gives every configuration key its document: a built-in one, or an asset under "Configs/".
void SetConfigDefaults(ConfigManager& config);

}  // namespace Tolvane
