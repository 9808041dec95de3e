#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/manager/IPoolManager.hpp"
#include "engine/utils/IObjectPool.hpp"
#include "runtime/core/Ref.hpp"

namespace rt {
class Node;
}

namespace Tolvane::Engine {

/// Keeps one pool for each `PoolId`.
class DefaultPoolManager final : public IPoolManager {
public:
    /// Copies are made, and rest between their uses, under `home`.
    explicit DefaultPoolManager(rt::Node& home);

    Entity& Instantiate(const rt::Template& recipe) override;
    void Destroy(Entity& instance) override;

private:
    rt::Ref<rt::Node> home_;
    std::map<std::string, std::unique_ptr<IObjectPool<Entity>>> pools;
    /// By template name. A template is a builder, so only its first copy tells which pool it belongs to.
    std::map<std::string, IObjectPool<Entity>*> poolOfTemplate_;
};

}  // namespace Tolvane::Engine
