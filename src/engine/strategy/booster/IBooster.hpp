#pragma once

#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

/// A booster that works for a time.
class IBooster {
public:
    virtual ~IBooster() = default;

    virtual BoosterType GetType() const = 0;
    virtual bool IsCounting() const = 0;
    /// Sets the duration.
    virtual void ResetTime(float value) = 0;
    /// Adds to the duration.
    virtual void ExpanseTime(float value) = 0;
    /// False while it is counting already.
    virtual bool BeginBoost() = 0;
    /// False if it was not counting.
    virtual bool EndBoost() = 0;
    virtual void Update(float delta) = 0;
};

}  // namespace Tolvane::Engine
