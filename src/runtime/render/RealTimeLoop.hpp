#pragma once

namespace rt {

class Runtime;

/// Steps and draws `runtime` in its window at the target frame rate, until the player closes the window or the game
/// asks to quit.
void RunInRealTime(Runtime& runtime);

}  // namespace rt
