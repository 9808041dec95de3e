#pragma once

namespace Tolvane::Engine {

/// The cooldown between two uses of a weapon.
class IReloader {
public:
    virtual ~IReloader() = default;

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    virtual bool IsReady() const = 0;
    /// Starts the cooldown again if it is over, and answers whether it was.
    virtual bool Reload() = 0;
    virtual void Update(float delta) = 0;
};

/// A cooldown that is always counting. Time beyond it is lost.
class AutoReloader final : public IReloader {
public:
    explicit AutoReloader(float cooldown) : cooldown(cooldown) {}

    float GetProgress() const override { return IsReady() ? 1 : elapsed / cooldown; }
    bool IsReady() const override { return cooldown <= elapsed; }
    void Update(float delta) override { elapsed += delta; }

    bool Reload() override {
        if (!IsReady()) return false;
        elapsed = 0;
        return true;
    }

private:
    float cooldown;
    float elapsed = 0;
};

}  // namespace Tolvane::Engine
