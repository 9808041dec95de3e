#pragma once

#include "runtime/core/Math.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// A number on the HUD that can raise an alarm by shaking in red.
class ItemCount : public rt::Component {
public:
    static constexpr rt::Color kRestingColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr rt::Color kAlarmColor{1, 0, 0, 1};

    explicit ItemCount(rt::ui::Label& label);

    /// Seconds between two jolts of a shake; 0 for every frame.
    float _delayBetweenShakes = 0;

    int GetAmount() const { return amount; }
    void SetAmount(int value);
    virtual void UpdateDisplay();

    /// Shakes that overlap share one timer.
    rt::Routine Shake();
    void Alarm() { Shake(); }

    void OnStart() override;

protected:
    rt::Ref<rt::ui::Label> displayText;

private:
    static constexpr float _time = 0.4f;
    static constexpr float _distance = 4;

    int amount = 0;
    /// An offset from the label's anchor, so that it holds when the layout moves the label.
    rt::Vec2 _startPos;
    float _timer = 0;
};

/// The player's gold in the match.
class GoldBar final : public ItemCount {
public:
    using ItemCount::ItemCount;

    void AlarmNotEnough() { Shake(); }
};

/// The player's population, over its limit.
class SoldierCount final : public ItemCount {
public:
    using ItemCount::ItemCount;

    int MaxSoldier = 0;

    void UpdateDisplay() override;
    void AlarmFull() { Shake(); }
};

}  // namespace Tolvane
