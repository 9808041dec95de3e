#pragma once

#include <string>
#include <vector>

#include "dialogs/Dialog.hpp"
#include "foundation/config/DataEmpire.hpp"

namespace Tolvane {

class GemBar;

namespace kit {
class TextButton;
}

/// Where the player looks at the empires, buys one with coins and marches under it. The choice is saved only by
/// the select button.
class DialogEmpire final : public Dialog<DialogEmpire> {
public:
    /// The price of an empire that has none: it cannot be bought yet.
    static constexpr int kNoPrize = -1;
    static constexpr int kRomanPrize = 10000;
    /// The emblem of the empire on display stands out from the others by this much.
    static constexpr float kChosenSide = 100;
    static constexpr float kOtherSide = 80;

    std::string GetScreen() const override { return "dialog_empire"; }

    /// The price of the empire on display.
    int GetUnlockPrize() const;
    /// The empire on display, by its key: empty for the base empire.
    const std::string& GetSelectedEmpire() const { return m_SelectedEmpire; }

    /// Switches on the toggle of the saved empire.
    void UpdateUI();
    /// Fills the page with one empire.
    void UpdateUI(const DataEmpire& empire);
    /// The unlock button while the empire on display is locked, the select button once it is not.
    void UpdateButton();

    void OnBackButtonClicked();
    void OnSelectButtonClicked();
    void OnUnlockButtonClicked();
    void OnGemsButtonClicked();
    void OnCoinButtonClicked();

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Build() override;
    void BuildToggles(rt::ui::Stack& parent);
    void BuildBasePanel(rt::ui::Stack& parent);
    void BuildEmpirePage(rt::ui::Stack& parent);
    void BuildButtons(rt::ui::Stack& parent);

    void OnToggleChanged(rt::ui::Toggle& toggle, bool isOn);
    void ResizeToggles(const rt::ui::Toggle& chosen);
    void ShowComingSoon();

    rt::Ref<rt::ui::Label> m_EmpireText;
    rt::Ref<kit::TextButton> m_SelectButton;
    rt::Ref<kit::TextButton> m_UnlockButton;
    rt::Ref<rt::ui::Box> m_TalentLayout;
    rt::Ref<rt::ui::Stack> m_TroopLayout;
    rt::Ref<rt::ui::Label> m_UnlockPrizeText;
    std::vector<rt::Ref<rt::ui::Toggle>> m_Toggles;
    rt::Ref<rt::ui::Box> m_BaseEmpire;
    std::string m_SelectedEmpire;

    /// What the base empire's panel covers.
    rt::Ref<rt::ui::Box> empirePage_;
    rt::Ref<rt::ui::Box> troopsHeading_;
    rt::Ref<GemBar> gemBar_;
    /// The toggle of the empire on display, to fall back to when another has nothing to show.
    rt::Ref<rt::ui::Toggle> shownToggle_;
    Empires empires_;
};

}  // namespace Tolvane
