#pragma once

#include "runtime/os/Settings.hpp"
#include "runtime/os/System.hpp"

namespace Tolvane {

/// Opens the game's page in the store.
inline void OpenStorePage() { rt::os::OpenLink(rt::Settings::Current().GetString("links.store_page")); }

}  // namespace Tolvane
