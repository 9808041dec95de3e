#pragma once

namespace Tolvane::Engine {

class Entity;
class Mine;

/// Assigns miners to mines.
class IMineManager {
public:
    virtual ~IMineManager() = default;

    /// Null when no mine has gold and room.
    virtual Mine* GetAvailableMine(Entity& miner) = 0;
};

}  // namespace Tolvane::Engine
