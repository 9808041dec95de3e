#pragma once

#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane {

/// Chooses and constructs the implementation of every service, and answers the order in which they start.
StartUpPlan ConstructServices();

}  // namespace Tolvane
