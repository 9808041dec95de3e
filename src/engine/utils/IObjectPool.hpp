#pragma once

namespace Tolvane::Engine {

/// Hands out objects and takes them back for another use.
template <typename T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual T& Instantiate() = 0;
    virtual void Destroy(T& instance) = 0;
};

}  // namespace Tolvane::Engine
