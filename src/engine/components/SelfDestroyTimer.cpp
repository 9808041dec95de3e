/*
 * Destroys the node after m_Time seconds, or without waiting if that is zero or less.
 */
#include "engine/components/SelfDestroyTimer.hpp"

#include "runtime/scene/Node.hpp"

namespace Tolvane::Engine {

void SelfDestroyTimer::OnWake() {
    if (playOnWake) Play();
}

rt::Routine SelfDestroyTimer::Play() {
    if (m_Time > 0) co_await rt::Wait(m_Time);
    GetNode().Destroy();
}

}  // namespace Tolvane::Engine
