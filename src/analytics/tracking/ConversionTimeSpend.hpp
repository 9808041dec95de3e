#pragma once

#include <vector>

#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Routine.hpp"

namespace Tolvane {

/// Reports how long this run has lasted, paused or not. Its node outlives scene changes.
class ConversionTimeSpend final : public rt::Component {
public:
    /// In seconds, rising.
    std::vector<int> TrackingTimes{600, 900, 1200, 1500, 1800};

    void Initialize() { TrackTimes(); }

    /// Unscaled seconds since the run began.
    static double GetTime();

    void OnWake() override;

private:
    rt::Routine TrackTimes();
};

}  // namespace Tolvane
