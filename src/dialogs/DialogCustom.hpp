#pragma once

#include <span>
#include <string>
#include <vector>

#include "dialogs/Dialog.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

/// A button of the message box.
class ButtonCustom final : public rt::Component {
public:
    static void Build(rt::Node& node);

    const std::string& GetText() const;
    void SetText(const rt::LocalText& text);
    rt::Signal<>& onClick() const;

private:
    rt::Ref<rt::ui::Label> m_Text;
    rt::Ref<rt::ui::Button> m_Button;
};

/// A message with any buttons. They do not close it: that is up to their actions.
class DialogCustom final : public Dialog<DialogCustom> {
public:
    struct Choice {
        rt::LocalText label;
        rt::Action action;
    };

    using Dialog::Create;
    static DialogCustom& Create(rt::LocalText message, const std::vector<Choice>& buttons);
    static DialogCustom& Create(rt::LocalText message, std::span<rt::Node* const> buttons);

    void Initialize(rt::LocalText message, const std::vector<Choice>& buttons);
    /// Moves ready-made buttons into the box.
    void Initialize(rt::LocalText message, std::span<rt::Node* const> buttons);

    std::string GetScreen() const override { return "dialog_custom"; }

    const std::string& GetMessage() const;
    void SetMessage(rt::LocalText message);

private:
    void Build() override;

    rt::Ref<rt::Node> m_ButtonContainer;
    rt::Template m_ButtonCustom{"Button", ButtonCustom::Build};
    rt::Ref<rt::ui::Label> m_Message;
};

}  // namespace Tolvane
