/*
 * Shows or hides the waiting dialog and returns a task that follows the moment when the dialog
 * reports it done.
 */
#include "monetisation/ads/AdSpinner.hpp"

#include "dialogs/SpinnerDialogs.hpp"

namespace Tolvane {
namespace {

/// Belongs to the spinner, and so is cancelled if that goes first.
rt::Task<> AwaitMoment(DialogWaiting& spinner, DialogWaiting& (Dialog<DialogWaiting>::*subscribe)(rt::Action)) {
    // The callback holds its own copy of the source, through which it completes the task awaited
    // here.
    const rt::TaskSource<> moment;
    (spinner.*subscribe)([moment] { moment.SetResult(); });
    co_await moment.GetTask();
}

}  // namespace

rt::Task<> ShowAdSpinner(rt::Ref<DialogWaiting> spinner, rt::ui::Canvas& canvas) {
    // Subscribed before the call to Show, so that the event cannot be missed.
    const rt::Task<> shown = AwaitMoment(*spinner, &DialogWaiting::OnDidShow);
    spinner->Show(canvas, true);
    return rt::WhenEnded(shown);
}

rt::Task<> HideAdSpinner(rt::Ref<DialogWaiting> spinner, bool resumeGame) {
    // With no spinner there is nothing to wait for, so callers go on at once.
    if (!spinner) return rt::CompletedTask();
    const rt::Task<> hidden = AwaitMoment(*spinner, &DialogWaiting::OnDidHide);
    spinner->Hide(resumeGame);
    return rt::WhenEnded(hidden);
}

}  // namespace Tolvane
