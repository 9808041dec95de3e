#pragma once

namespace Tolvane::Engine {

class Entity;
class Shootable;

// `isFake` marks the replay of an opponent's action in a duel: it is shown, and has no effect.

/// Makes a projectile and sends it to the shooter's target.
class IShooter {
public:
    virtual ~IShooter() = default;

    /// The projectile, or null if none was made.
    virtual Entity* Shoot(Shootable& shootable, bool isFake) = 0;
};

/// Summons units.
class ISpawner {
public:
    virtual ~ISpawner() = default;

    /// The unit, or null if none was made.
    virtual Entity* Spawn(Shootable& shootable, bool isFake) = 0;
};

/// Keeps up a beam.
class ICaster {
public:
    virtual ~ICaster() = default;

    virtual void Begin(Shootable& shootable) = 0;
    virtual void End() = 0;
    virtual void Update(Shootable& shootable) = 0;
};

}  // namespace Tolvane::Engine
