#pragma once

#include "runtime/os/System.hpp"

namespace Tolvane::Utils {

/// The build number that the launcher shows and the duel lobby sends.
inline int GetVersionCode() { return rt::os::VersionCode(); }

}  // namespace Tolvane::Utils
