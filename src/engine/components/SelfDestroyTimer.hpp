#pragma once

#include "runtime/tasks/Routine.hpp"

namespace Tolvane::Engine {

/// Destroys its node after a span of scaled time.
class SelfDestroyTimer final : public rt::Component {
public:
    explicit SelfDestroyTimer(float seconds = 0) : m_Time(seconds) {}

    bool playOnWake = true;
    float m_Time;

    rt::Routine Play();

    void OnWake() override;
};

}  // namespace Tolvane::Engine
