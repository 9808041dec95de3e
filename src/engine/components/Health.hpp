#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

class HealthBar;

/// The hit points of a unit or statue, shown by a bar and, over enemies, by floating numbers.
class Health final : public EntityComponent {
private:
    /// First, beside the maximum: what the steps read of every unit's health.
    float _takenDamage = 0;
    float _timeHideBarProgress = 0;
    bool incapacitated_ = false;
    bool showBar_ = false;

public:
    static constexpr float TimeToHideBar = 2;

    Health() = default;
    explicit Health(HealthBar& healthBar);

    float MaxHealth = 0;
    /// Raised at the end of every blow, after `onIncapacitated` if it was the last.
    rt::Signal<> onTakeDame;
    rt::Signal<> onIncapacitated;

    float GetValue() const { return std::max(0.0f, GetCurrentHealth()); }
    /// Negative after a last blow that was stronger than it needed to be.
    float GetCurrentHealth() const { return MaxHealth - _takenDamage; }
    bool HealthIsFull() const { return _takenDamage <= 0; }
    bool IsIncapacitated() const { return incapacitated_; }

    void TakeDamage(float damage);
    /// False if there was nothing to heal.
    bool GiveHealth(float health);
    /// The owner's death handler, which runs before `onIncapacitated` is raised.
    void SetOnIncapacitated(rt::Action callback) { _incapacitatedCallback = std::move(callback); }

    /// Cracks audibly once for each tenth of the health lost.
    void SoundBreak();
    /// Floats the number over an enemy; blows in quick succession add up in one number.
    void ShowTakenDame(float amount);

    bool IsShowBar() const { return showBar_; }
    void UpdateBar() const;
    void ShowBar();
    void HideBar();
    void ProgressHideBar(float delta);

    void OnWake() override;

private:
    void Begin();

    rt::Ref<HealthBar> bar;
    rt::Action _incapacitatedCallback;
    int _soundLabel = 0;

    rt::Ref<rt::Node> _lastDameText;
    /// The pool's issue of `_lastDameText` when this unit took it.
    int _lastDameIssue = 0;
    double _lastShowDameText = 0;
    float _intLastDame = 0;
};

}  // namespace Tolvane::Engine
