#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// Lays out a dimmed screen with a spinner, and answers the spinner.
rt::Node& BuildSpinnerScreen(DialogBase& dialog);
/// Turns it for as long as it exists.
void StartSpinner(rt::Node& spinner);

/// A dialog without buttons: whoever shows it hides it.
template <typename T>
class SpinnerDialog : public Dialog<T> {
public:
    void OnStart() override { StartSpinner(*waitingRun); }

private:
    SpinnerDialog() = default;
    friend T;

    void Build() override { waitingRun = BuildSpinnerScreen(*this); }

    rt::Ref<rt::Node> waitingRun;
};

/// Shown around purchases, restores, the subscription check and interstitial ads.
class DialogWaiting final : public SpinnerDialog<DialogWaiting> {
public:
    std::string GetScreen() const override { return "dialog_wating"; }
};

/// Shown while a rewarded ad is requested and played.
class DialogLockScreen final : public SpinnerDialog<DialogLockScreen> {
public:
    std::string GetScreen() const override { return "dialog_lock_screen"; }
};

}  // namespace Tolvane
