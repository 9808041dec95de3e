/*
 * Counts seconds in an endless routine and writes them to a label.
 */
#include "battle/hud/TimeCounter.hpp"

#include "runtime/tasks/Waits.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {

TimeCounter::TimeCounter(rt::ui::Label& label) : timeText(label) {}

rt::Routine TimeCounter::AddTime() {
    while (true) {
        ++timeSpan;
        UpdateText();
        co_await rt::Wait(1);
    }
}

void TimeCounter::UpdateText() const {
    // 3725 seconds give 62 minutes, shown as 01:02:05s; the hours wrap to 00 after 23.
    const int minutes = timeSpan / 60;
    timeText->SetText(rt::Format("{0:00}:{1:00}:{2:00}s", minutes / 60 % 24, minutes % 60, timeSpan % 60));
}

}  // namespace Tolvane
