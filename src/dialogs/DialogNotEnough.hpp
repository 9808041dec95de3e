#pragma once

#include <string_view>

#include "dialogs/Dialog.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

/// The game's one notice: a text and an OK button.
class DialogNotEnough final : public Dialog<DialogNotEnough> {
public:
    rt::Ref<rt::ui::Label> Description;
    /// Whether OK resumes the game.
    bool CanResumeGame = false;

    /// Creates a notice with the text of a localisation key.
    static DialogNotEnough& CreateFor(std::string_view key, bool canResumeGame = false);

    std::string GetScreen() const override { return "dialog_not_enough"; }

    void SetDiscription(const rt::LocalText& text);
    /// Makes room for a text of several sentences.
    DialogNotEnough& Widen();
    void OnOkButtonClicked() { Hide(CanResumeGame); }

private:
    void Build() override;

    rt::Ref<rt::ui::Stack> content_;
};

}  // namespace Tolvane
