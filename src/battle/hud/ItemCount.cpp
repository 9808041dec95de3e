/*
 * Writes a number to a HUD label and shakes that label in red on alarm. SetAmount redraws through
 * the virtual UpdateDisplay, so the population count supplies only its own text. Shake relies on
 * the resting offset that OnStart stores.
 */
#include "battle/hud/ItemCount.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {
namespace {

rt::Vec3 RandomPointInUnitSphere() {
    rt::Random& random = rt::DecorationRandom();
    while (true) {
        const rt::Vec3 point{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)};
        if (point.LengthSquared() <= 1) return point;
    }
}

}  // namespace

ItemCount::ItemCount(rt::ui::Label& label) : displayText(label) { label.color = kRestingColor; }

void ItemCount::OnStart() { _startPos = displayText->GetOffset(); }

void ItemCount::SetAmount(int value) {
    // An unchanged value skips the redraw; as amount starts at 0, a first call with 0 leaves the
    // label's text as it was.
    if (rt::NearlyEqual(static_cast<float>(value), static_cast<float>(amount))) return;
    amount = value;
    UpdateDisplay();
}

void ItemCount::UpdateDisplay() { displayText->SetText(rt::Readable("{0}", amount)); }

rt::Routine ItemCount::Shake() {
    _timer = 0;
    displayText->color = kAlarmColor;
    while (_timer < _time) {
        _timer += rt::GetClock().Delta();
        // Measured from the resting offset each time, so jolts do not add up and stay within 4
        // units of it.
        displayText->SetOffset(_startPos + RandomPointInUnitSphere().XY() * _distance);
        co_await (_delayBetweenShakes > 0 ? rt::Wait(_delayBetweenShakes) : rt::NextFrame());
    }
    displayText->color = kRestingColor;
    displayText->SetOffset(_startPos);
}

// A new MaxSoldier shows only at the next redraw.
void SoldierCount::UpdateDisplay() { displayText->SetText(rt::Readable("{0} / {1}", GetAmount(), MaxSoldier)); }

}  // namespace Tolvane
