/*
 * Wraps a notice in an action for an ad call to run later; the two public functions differ only in
 * the text key.
 */
#include "monetisation/ads/AdNotice.hpp"

#include "dialogs/DialogNotEnough.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

// The key is kept as a bare pointer and must outlive the action, which the literals passed below
// do.
rt::Action Notice(const char* key, rt::ui::Canvas& canvas, bool canResumeGame, rt::Action onHidden) {
    return {canvas, [key, &canvas, canResumeGame, onHidden = std::move(onHidden)] {
                DialogNotEnough::CreateFor(key, canResumeGame).OnDidHide(onHidden).Show(canvas, true);
            }};
}

}  // namespace

rt::Action NoVideoNotice(rt::ui::Canvas& canvas, bool canResumeGame, rt::Action onHidden) {
    return Notice("no_video", canvas, canResumeGame, std::move(onHidden));
}

rt::Action CancelVideoNotice(rt::ui::Canvas& canvas, bool canResumeGame, rt::Action onHidden) {
    return Notice("cancel_video", canvas, canResumeGame, std::move(onHidden));
}

}  // namespace Tolvane
