/*
 * Passes queued input on in the input phase, to the interface first and then to the world.
 */
#include "runtime/input/Input.hpp"

#include "runtime/core/Runtime.hpp"

namespace rt {

Input::Input() { OnPhase(Phase::Input).Add(*this, &Input::Deliver); }

void Input::Deliver() {
    // The queue is emptied before any handler runs, so events that handlers push wait for the next
    // delivery.
    for (InputEvent& event : std::exchange(queue_, {})) {
        toInterface(event);
        if (!event.taken) toWorld(event);
    }
}

}  // namespace rt
