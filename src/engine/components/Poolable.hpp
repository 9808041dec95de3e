#pragma once

#include <string>

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Marks an entity that is recycled instead of destroyed.
class Poolable final : public EntityComponent {
public:
    explicit Poolable(std::string poolId) : PoolId(std::move(poolId)) {}

    const std::string PoolId;
    bool InstantiatedFromPool = false;
};

}  // namespace Tolvane::Engine
