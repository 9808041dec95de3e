#pragma once

namespace Tolvane::Engine {

/// A span of battle time that can be lengthened while it runs.
class ICountDown {
public:
    virtual ~ICountDown() = default;

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    virtual bool IsTimeEnd() const = 0;
    /// Sets the duration, and keeps the time that has passed.
    virtual void ResetTime(float value) = 0;
    virtual void ExpanseTime(float value) = 0;
    virtual void Update(float delta) = 0;
    /// Forgets the time that has passed.
    virtual void Reset() = 0;
};

/// A countdown that runs whenever it is updated.
class AutoCountDown final : public ICountDown {
public:
    explicit AutoCountDown(float duration) : cooldown(duration) {}

    float GetProgress() const override { return IsTimeEnd() ? 1 : elapsed / cooldown; }
    bool IsTimeEnd() const override { return cooldown <= elapsed; }
    void ResetTime(float value) override { cooldown = value; }
    void ExpanseTime(float value) override { cooldown += value; }
    void Update(float delta) override { elapsed += delta; }
    void Reset() override { elapsed = 0; }

private:
    float cooldown;
    float elapsed = 0;
};

}  // namespace Tolvane::Engine
