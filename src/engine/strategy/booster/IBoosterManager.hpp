#pragma once

#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

struct EntityBooster;

/// The boosters' definitions, and their use in a match.
class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;

    virtual const EntityBooster& GetBooster(BoosterType boosterType) const = 0;
    virtual void ApplyBooster(BoosterType boosterType) = 0;
};

}  // namespace Tolvane::Engine
