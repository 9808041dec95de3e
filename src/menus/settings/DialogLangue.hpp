#pragma once

#include <string_view>

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// The language picker. A choice takes effect at once, and the dialog stays open.
class DialogLangue final : public Dialog<DialogLangue> {
public:
    /// Raised by every choice, also of the language that was already set.
    static rt::Signal<>& EventLangueChanged();

    std::string GetScreen() const override { return "dialog_language"; }
    std::string GetCategory() const override { return "dialog_language"; }

    /// `callback` runs after each choice, ahead of the event.
    DialogLangue& Init(rt::Action callback);
    void OnLangueButtonClicked(std::string_view lang);
    void HighlightButton();
    static int GetButtonIndex(std::string_view lang);

private:
    void Build() override;

    rt::Ref<rt::ui::Label> langue;
    std::vector<rt::Ref<rt::ui::Box>> highLights;
    rt::Action OnChangeLangueCallback;
};

}  // namespace Tolvane
