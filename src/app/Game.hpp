#pragma once

namespace Tolvane {

/// Begins the game in the current run: registers its scenes and templates and opens the launcher. Whoever owns the
/// `rt::Runtime` then steps it.
void StartGame();

}  // namespace Tolvane
