#pragma once

namespace rt {
struct Template;
}

namespace Tolvane::Engine {

class Entity;

/// Recycles the entities whose templates carry a `Poolable`.
class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    /// A living copy of the template under the level's node, fresh or recycled.
    virtual Entity& Instantiate(const rt::Template& recipe) = 0;
    /// Gives a pooled copy back, and destroys any other.
    virtual void Destroy(Entity& instance) = 0;
};

}  // namespace Tolvane::Engine
