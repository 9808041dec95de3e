/*
 * Declares a final dialog whose Build wires its one button to OnPlayButtonClicked, which hides the
 * dialog again.
 */
#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// Announces the Roman empire.
class DialogRomanNotify final : public Dialog<DialogRomanNotify> {
public:
    std::string GetScreen() const override { return "dialog_roman_notify"; }

    void OnPlayButtonClicked();

private:
    void Build() override;
};

}  // namespace Tolvane
