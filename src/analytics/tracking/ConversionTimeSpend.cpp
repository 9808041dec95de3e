/*
 * Waits frame by frame in one routine until the run's unscaled clock passes each threshold, then
 * reports it in minutes.
 */
#include "analytics/tracking/ConversionTimeSpend.hpp"

#include "analytics/tracking/Module.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {

double ConversionTimeSpend::GetTime() { return rt::GetClock().Elapsed(rt::TimeBase::Unscaled); }

void ConversionTimeSpend::OnWake() { rt::KeepAcrossScenes(GetNode()); }

rt::Routine ConversionTimeSpend::TrackTimes() {
    // Goes through a copy, since the routine is suspended between steps and a change to the member
    // would invalidate the iterators. A threshold already passed is reported without waiting.
    for (const int seconds : std::vector(TrackingTimes)) {
        while (GetTime() < seconds) co_await rt::NextFrame();
        // Whole minutes: 900 seconds become 15.
        const int minutes = seconds / 60;
        rt::log::Info("[ConversionTimeSpend] {}", minutes);
        Module::Tracking().TrackConversionNMinTimeSpend(minutes);
    }
}

}  // namespace Tolvane
