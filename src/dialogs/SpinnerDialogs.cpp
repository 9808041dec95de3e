/*
 * Provides the dimmed screen and the turning image that the spinner dialogs share.
 */
#include "dialogs/SpinnerDialogs.hpp"

#include "dialogs/kit/Kit.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

rt::Node& BuildSpinnerScreen(DialogBase& dialog) {
    kit::Dimmer(dialog);
    return ui::AddImage(dialog, "Spinner", kit::Piece("spinner")).Sized(84).GetNode();
}

void StartSpinner(rt::Node& spinner) {
    constexpr float kSecondsPerTurn = 0.5f;
    // Unscaled time keeps the spinner turning while the game is paused.
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    kit::Spin(spinner, kSecondsPerTurn);
}

}  // namespace Tolvane
