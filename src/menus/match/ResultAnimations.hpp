#pragma once

#include "dialogs/Dialog.hpp"
#include "runtime/core/Clock.hpp"

namespace Tolvane {

/// A show over the battlefield that hides itself after three seconds of game time.
template <typename T>
class ResultAnimation : public Dialog<T> {
public:
    static constexpr float kSeconds = 3;

    void OnStart() override { _timeProcess = 0; }

    void OnUpdate() override {
        if (_stopProcess) return;
        _timeProcess += rt::GetClock().Delta();
        if (_timeProcess < kSeconds) return;
        _stopProcess = true;
        this->Hide(true);
    }

private:
    ResultAnimation() = default;
    friend T;

    float _timeProcess = 0;
    bool _stopProcess = false;
};

/// The winged emblem lands in a burst of stars, and the army cheers under confetti.
class DialogVictoryAnim final : public ResultAnimation<DialogVictoryAnim> {
public:
    float VictoryTime = kSeconds;

    std::string GetScreen() const override { return "victory_animated"; }

private:
    void Build() override;
};

/// The broken shield crashes down in dust and embers, and the enemy gloats.
class DialogDefeatedAnim final : public ResultAnimation<DialogDefeatedAnim> {
public:
    float DefeatTime = kSeconds;

    std::string GetScreen() const override { return "defeated_animated"; }

private:
    void Build() override;
};

}  // namespace Tolvane
