#pragma once

#include "runtime/tasks/Task.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class DialogWaiting;

// The spinner's two fades as tasks. They also end when the spinner goes with its scene, so no request is left hanging.

/// Pauses the game once it is up.
rt::Task<> ShowAdSpinner(rt::Ref<DialogWaiting> spinner, rt::ui::Canvas& canvas);
rt::Task<> HideAdSpinner(rt::Ref<DialogWaiting> spinner, bool resumeGame);

}  // namespace Tolvane
