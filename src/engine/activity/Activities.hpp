#pragma once

#include <vector>

#include "engine/activity/IActivity.hpp"

namespace Tolvane::Engine {

class HasBehavior;
class IEntityManager;
class Updater;

/// Removes the entities that have died.
class DestructionActivity final : public IActivity {
public:
    explicit DestructionActivity(IEntityManager& world) : world_(world) {}

    void ProcessUpdate(float delta) override;

private:
    IEntityManager& world_;
};

/// Runs the step callbacks of every entity that was registered when the pass began.
class UpdateActivity final : public IActivity {
public:
    explicit UpdateActivity(IEntityManager& world);

    void ProcessUpdate(float delta) override;

private:
    IEntityManager& world_;
    std::vector<Updater*> snapshot_;
};

/// Ticks the behaviour tree of every entity that was registered when the pass began.
class BehaviorActivity final : public IActivity {
public:
    BehaviorActivity(IEntityManager& world, float timeStep);

    void ProcessUpdate(float delta) override;

private:
    IEntityManager& world_;
    float timeStep_;
    std::vector<HasBehavior*> snapshot_;
};

/// Ends the approaches and fights that no longer hold.
class FightingActivity final : public IActivity {
public:
    explicit FightingActivity(IEntityManager& world) : world_(world) {}

    void ProcessUpdate(float delta) override;

private:
    IEntityManager& world_;
};

}  // namespace Tolvane::Engine
