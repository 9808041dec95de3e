#pragma once

namespace Tolvane::Engine {

/// One pass of the world's step.
class IActivity {
public:
    virtual ~IActivity() = default;

    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace Tolvane::Engine
