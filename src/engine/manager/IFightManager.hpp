#pragma once

namespace Tolvane::Engine {

class DamageDealer;
class DamageReceiver;

/// Which dealers are engaged with which receiver.
class IFightManager {
public:
    virtual ~IFightManager() = default;

    virtual void AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) = 0;
    virtual void RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) = 0;
    virtual int GetNumOfDealer(const DamageReceiver& receiver) const = 0;
    /// Drops the pairs that no longer hold, and tells their living dealers.
    virtual void ProcessFighting() = 0;
};

}  // namespace Tolvane::Engine
