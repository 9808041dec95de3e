/*
 * Gives all tracking code the same instance of each module, so a count raised in one place is the
 * count read in another.
 */
#pragma once

#include "analytics/tracking/ModuleRecord.hpp"
#include "analytics/tracking/ModuleTracking.hpp"
#include "analytics/tracking/ModuleUser.hpp"
#include "runtime/core/Global.hpp"

namespace Tolvane {

/// The run's three tracking modules.
struct Module {
    static ModuleRecord& Record() { return rt::Global<ModuleRecord>(); }
    static ModuleTracking& Tracking() { return rt::Global<ModuleTracking>(); }
    static ModuleUser& User() { return rt::Global<ModuleUser>(); }
};

}  // namespace Tolvane
