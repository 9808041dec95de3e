#pragma once

namespace Tolvane::Engine {

class Entity;

/// The places in which one side's units stand when they defend.
class IPositionManager {
public:
    virtual ~IPositionManager() = default;

    virtual void AddNewSoldier(Entity& newSoldier) = 0;
    virtual void RemoveSoldier(Entity& soldier) = 0;
    /// Sends every member to its place again.
    virtual void SetPosition() = 0;
    /// Marks the swordsmen and spearmen of the first rows as standing at the front.
    virtual void CheckFront() = 0;
};

}  // namespace Tolvane::Engine
