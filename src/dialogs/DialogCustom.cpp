/*
 * Fills a message box with a text and a row of buttons. Choices are first made into button nodes
 * and then take the same path as ready-made ones, into the container. Build sets the label and the
 * container, so Initialize needs a dialog that has been assembled, as Create returns it.
 */
#include "dialogs/DialogCustom.hpp"

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {

void ButtonCustom::Build(rt::Node& node) {
    auto& face = node.Add<kit::TextButton>().Dress(kit::Hue::kGreen, kit::kMedium).Width(180);
    auto& button = node.Add<ButtonCustom>();
    // Both references lead to parts of the kit button on this same node, so texts and clicks pass
    // straight through to it.
    button.m_Text = face.caption;
    button.m_Button = face;
}

const std::string& ButtonCustom::GetText() const { return m_Text->GetText(); }

void ButtonCustom::SetText(const rt::LocalText& text) { m_Text->SetText(text); }

rt::Signal<>& ButtonCustom::onClick() const { return m_Button->onClick; }

DialogCustom& DialogCustom::Create(rt::LocalText message, const std::vector<Choice>& buttons) {
    DialogCustom& dialog = Create();
    dialog.Initialize(std::move(message), buttons);
    return dialog;
}

DialogCustom& DialogCustom::Create(rt::LocalText message, std::span<rt::Node* const> buttons) {
    DialogCustom& dialog = Create();
    dialog.Initialize(std::move(message), buttons);
    return dialog;
}

void DialogCustom::Initialize(rt::LocalText message, const std::vector<Choice>& buttons) {
    std::vector<rt::Node*> nodes;
    for (const Choice& choice : buttons) {
        auto& button = rt::Instantiate<ButtonCustom>(m_ButtonCustom);
        button.SetText(choice.label);
        button.onClick().Add(choice.action);
        // The list is empty only for the first choice, which keeps the green from Build; with
        // "Yes" and "No", only "No" turns blue.
        if (!nodes.empty()) button.GetNode().Get<kit::TextButton>().SetHue(kit::Hue::kBlue);
        nodes.push_back(&button.GetNode());
    }
    Initialize(std::move(message), nodes);
}

void DialogCustom::Initialize(rt::LocalText message, std::span<rt::Node* const> buttons) {
    SetMessage(std::move(message));
    for (rt::Node* button : buttons) {
        button->SetParent(*m_ButtonContainer);
        // Clears an offset that the button may bring from its former place, so that the row alone
        // positions it. A node without a box is left as it is.
        if (auto* box = button->Find<ui::Box>()) box->SetOffset({});
    }
}

const std::string& DialogCustom::GetMessage() const { return m_Message->GetText(); }

void DialogCustom::SetMessage(rt::LocalText message) { m_Message->SetText(std::move(message)); }

void DialogCustom::Build() {
    auto& panel = kit::Panel(*this, "", {.width = 540, .closable = false});
    panel.spacing = 22;
    m_Message = kit::Paragraph(panel, "Message", "", kit::kBody.Sized(23));
    m_ButtonContainer = ui::AddRow(panel, "Buttons", 20).GetNode();
}

}  // namespace Tolvane
