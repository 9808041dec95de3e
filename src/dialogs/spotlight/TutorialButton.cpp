/*
 * Tags a button's node with a name, and searches a list of such tags by name.
 */
#include "dialogs/spotlight/TutorialButton.hpp"

#include "runtime/ui/Button.hpp"

namespace Tolvane {

TutorialButton::TutorialButton(std::string name, rt::ui::Button& button)
    : m_ButtonName(std::move(name)), m_Button(button) {}

TutorialButton& TutorialButton::Mark(rt::ui::Button& button, std::string name) {
    return button.GetNode().Add<TutorialButton>(std::move(name), button);
}

TutorialButton* TutorialButton::Find(const std::vector<rt::Ref<TutorialButton>>& buttons, std::string_view name) {
    for (const rt::Ref<TutorialButton>& button : buttons) {
        // Empty references are skipped, so a list may outlive some of its buttons. Case counts:
        // "attack" does not find "Attack".
        if (button && button->GetName() == name) return button.Get();
    }
    return nullptr;
}

rt::Signal<>& TutorialButton::onClick() const { return m_Button->onClick; }

}  // namespace Tolvane
