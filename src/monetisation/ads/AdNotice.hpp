#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

// The usual answers to a rewarded ad that gave nothing: actions that show the notice on `canvas`, pausing the game,
// and run `onHidden` once it has gone. They do nothing if the canvas has gone first.

rt::Action NoVideoNotice(rt::ui::Canvas& canvas, bool canResumeGame, rt::Action onHidden = {});
rt::Action CancelVideoNotice(rt::ui::Canvas& canvas, bool canResumeGame, rt::Action onHidden = {});

}  // namespace Tolvane
