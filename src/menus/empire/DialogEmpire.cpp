/*
 * Lets the player browse the empires, unlock one with coins and select one. `Build` loads the data
 * and makes the widgets, `OnWake` ties the toggles and opens the saved empire, and `OnStart` and
 * `OnDestroy` tie and untie the currency bar. Every change of page goes through `OnToggleChanged`,
 * which sets `m_SelectedEmpire`, the key that the price, the unlocking and the selecting all work
 * with. Browsing changes just what is on display; the record is written by the Select and Unlock
 * buttons.
 */
#include "menus/empire/DialogEmpire.hpp"

#include <algorithm>
#include <array>

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/empire/DialogEmpireEntries.hpp"
#include "menus/shop/ShopPair.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/text/Strings.hpp"

namespace Tolvane {
namespace {

using kit::Hue;

// Serves as the toggle's node name and is compared with it later, so both uses have to share this
// constant.
constexpr const char* kBaseToggle = "Base";
constexpr const char* kComingSoon = "COMING SOON";
constexpr const char* kUnlockFormat = "Unlock now\n{0}";

/// The toggles, one per empire, in the order shown. One without an entry in the document is still to come, and has
/// no emblem.
struct EmpireToggle {
    // Becomes the node's name, and in lower case the key into the loaded empires and the record:
    // "Roman" gives "roman".
    const char* name;
    const char* emblem;
};
constexpr std::array kToggles{
    EmpireToggle{kBaseToggle, "empire_base"},
    EmpireToggle{"Roman", "empire_roman"},
    EmpireToggle{"Norse", nullptr},
};

void ClearChildren(rt::Node& node) {
    for (const auto& child : node.GetChildren()) child->Destroy();
}

const AnalyticsController& Analytics() { return AnalyticsController::GetInstance(); }

}  // namespace

// The base empire, whose key is empty, and any empire without a case here have no price.
int DialogEmpire::GetUnlockPrize() const { return m_SelectedEmpire == "roman" ? kRomanPrize : kNoPrize; }

void DialogEmpire::OnWake() {
    Dialog::OnWake();
    // The handlers have to be in place before `UpdateUI`, which fills the first page by way of
    // `OnToggleChanged`.
    for (const auto& toggle : m_Toggles) {
        toggle->OnChanged(*this, [this, &toggle = *toggle](bool isOn) { OnToggleChanged(toggle, isOn); });
    }
    UpdateUI();
}

void DialogEmpire::OnStart() {
    // Comes before listening, so the bar opens with the real amounts. Otherwise the first change
    // would count up from 0.
    gemBar_->ShowWallet();
    gemBar_->SetOnGemsCoinsChanged(StoreDialog::kDialogEmpire);
}

void DialogEmpire::OnDestroy() {
    Dialog::OnDestroy();
    // Frees the listener slot, so that the wallet does not go on calling a bar that is about to
    // go.
    gemBar_->RemoveOnGemsCoinsChanged(StoreDialog::kDialogEmpire);
}

void DialogEmpire::UpdateUI() {
    const std::string saved = Record::GetSelectedEmpire();
    // A saved "roman" finds the toggle "Roman". An empty name matches the first toggle looked at,
    // the base empire, and an unknown name falls back to that one as well.
    const auto match = std::ranges::find_if(m_Toggles, [&saved](const rt::Ref<ui::Toggle>& toggle) {
        return saved.empty() || rt::ToLower(toggle->GetNode().name) == saved;
    });
    ui::Toggle& toggle = match == m_Toggles.end() ? *m_Toggles.front() : **match;
    // A toggle that is on already would not tell its handler.
    if (toggle.IsOn()) {
        OnToggleChanged(toggle, true);
    } else {
        toggle.SetOn(true);
    }
    // The mark shows which empire is saved, not which is on display, so browsing does not move it.
    for (const auto& each : m_Toggles) {
        each->GetNode().FindChild("Saved")->SetActive(each.Get() == &toggle);
    }
}

void DialogEmpire::OnToggleChanged(ui::Toggle& toggle, bool isOn) {
    // Toggles in the exclusive group also report being switched off. The one switched on does all
    // the work.
    if (!isOn) return;
    const std::string& name = toggle.GetNode().name;
    if (name == kBaseToggle) {
        m_SelectedEmpire.clear();
        m_BaseEmpire->GetNode().SetActive(true);
        empirePage_->GetNode().SetActive(false);
        UpdateButton();
    } else {
        const auto empire = empires_.find(rt::ToLower(name));
        if (empire == empires_.end()) {
            // Nothing changes: the empire on display stays, and so does its toggle.
            if (shownToggle_) shownToggle_->SetOn(true);
            ShowComingSoon();
            return;
        }
        // Has to be set before `UpdateUI` and `UpdateButton`, since both read the price and the
        // lock through it.
        m_SelectedEmpire = empire->first;
        m_BaseEmpire->GetNode().SetActive(false);
        empirePage_->GetNode().SetActive(true);
        UpdateUI(empire->second);
    }
    // Reached just for the base empire or one with data, so there is always a page behind the
    // toggle that is returned to.
    shownToggle_ = toggle;
    ResizeToggles(toggle);
}

void DialogEmpire::ResizeToggles(const ui::Toggle& chosen) {
    for (const auto& toggle : m_Toggles) {
        const float side = toggle.Get() == &chosen ? kChosenSide : kOtherSide;
        toggle->Sized(side, side);
    }
}

void DialogEmpire::UpdateUI(const DataEmpire& empire) {
    // The same two layouts serve every empire, so the entries of the previous one have to go
    // first.
    ClearChildren(m_TalentLayout->GetNode());
    ClearChildren(m_TroopLayout->GetNode());

    m_EmpireText->SetText(empire.Name);
    rt::log::Info("Unlock prize {}", GetUnlockPrize());
    // Written before `UpdateButton` runs at the end, because that replaces the text for an empire
    // without a price. The other way round, the bare value of `kNoPrize` would be on show.
    m_UnlockPrizeText->SetText(rt::Readable(kUnlockFormat, GetUnlockPrize()));

    for (const DataEmpireTalent& talent : empire.Talents) {
        DialogEmpireTalentEntry& entry = DialogEmpireTalentEntry::Create(m_TalentLayout->GetNode());
        entry.SetHeaderText(talent.Header);
        entry.SetIcon("Textures/UI/" + talent.Icon);
        entry.SetText(talent.Text);
    }
    for (const DataEmpireTroop& troop : empire.Troops) {
        DialogEmpireTroopEntry& entry = DialogEmpireTroopEntry::Create(m_TroopLayout->GetNode());
        entry.SetIcon("Textures/UI/" + troop.Icon);
        entry.SetText(troop.Text);
    }
    // Without troops the heading goes too, so that it does not stand over an empty row.
    troopsHeading_->GetNode().SetActive(!empire.Troops.empty());
    m_TroopLayout->GetNode().SetActive(!empire.Troops.empty());
    UpdateButton();
}

// Refreshes the locks on all toggles along with the two buttons, since unlocking an empire changes
// both. `Select` and `Unlock` share one place, and exactly one of them is active afterwards.
void DialogEmpire::UpdateButton() {
    for (const auto& toggle : m_Toggles) {
        const std::string& name = toggle->GetNode().name;
        // The base empire never shows a lock, whatever the record says.
        const bool isLocked = name != kBaseToggle && !Record::IsEmpireUnlocked(rt::ToLower(name));
        toggle->GetNode().FindChild("Lock")->SetActive(isLocked);
    }
    const bool isUnlocked = Record::IsEmpireUnlocked(m_SelectedEmpire);
    m_UnlockButton->GetNode().SetActive(!isUnlocked);
    m_SelectButton->GetNode().SetActive(isUnlocked);
    // A locked empire without a price gets the notice in place of a number, and the next line
    // takes away the coin beside it.
    if (!isUnlocked && GetUnlockPrize() == kNoPrize) m_UnlockPrizeText->SetText(kComingSoon);
    m_UnlockButton->icon->GetNode().SetActive(GetUnlockPrize() != kNoPrize);
}

void DialogEmpire::OnBackButtonClicked() {
    Analytics().TrackEventClick(Track::Category::DIALOG_EMPIRE, "Back Button");
    PlaySound(Audio::kTap);
    Hide(true);
}

void DialogEmpire::OnSelectButtonClicked() {
    PlaySound(Audio::kTap);
    // For the base empire this saves an empty name, which `UpdateUI` reads as the base empire the
    // next time.
    Record::SetSelectedEmpire(m_SelectedEmpire);
    Hide(true);
}

void DialogEmpire::OnUnlockButtonClicked() {
    PlaySound(Audio::kTap);
    // A second tap before the buttons change, or one on an empire that has no price, buys nothing.
    if (Record::IsEmpireUnlocked(m_SelectedEmpire)) return;
    const int prize = GetUnlockPrize();
    if (prize == kNoPrize) {
        ShowComingSoon();
        return;
    }
    auto& wallet = ServiceLocator::Resolve<StoreManager>();
    if (prize < wallet.GetCoins()) {
        wallet.SetCoins(wallet.GetCoins() - prize);
        Record::UnlockEmpire(m_SelectedEmpire);
        // Takes the lock off the toggle and puts Select where Unlock was. The dialog stays open,
        // as unlocking an empire does not select it.
        UpdateButton();
        return;
    }
    Analytics().TrackEventNotEnoughCoins(Track::Category::DIALOG_EMPIRE, m_SelectedEmpire);
    // Closing the notice leads on to the coin shop through the same handler as a tap on the coin
    // counter, so it is tracked and heard as one.
    DialogNotEnough::CreateFor("not_enough_coins")
        .OnDidHide({*this, &DialogEmpire::OnCoinButtonClicked})
        .Show(*GetCanvas(), true);
}

void DialogEmpire::OnGemsButtonClicked() {
    Analytics().TrackEventClick(Track::Category::DIALOG_UPGRADE, "Gems Button");
    PlaySound(Audio::kTap);
    // Each shop is handed the handler that opens the other, so the player can go from gems to
    // coins and back.
    ShowGemShop(*this, {*this, &DialogEmpire::OnCoinButtonClicked});
}

void DialogEmpire::OnCoinButtonClicked() {
    Analytics().TrackEventClick(Track::Category::DIALOG_UPGRADE, "Coins Button");
    PlaySound(Audio::kTap);
    ShowCoinShop(*this, {*this, &DialogEmpire::OnGemsButtonClicked});
}

void DialogEmpire::ShowComingSoon() {
    DialogNotEnough& notice = DialogNotEnough::Create();
    notice.SetDiscription(kComingSoon);
    notice.CanResumeGame = true;
    notice.Show(*GetCanvas(), true);
}

void DialogEmpire::Build() {
    // Loaded first, so the data is there before any toggle can ask for it.
    empires_ = LoadEmpires();
    constexpr float kRoomForBar = 36;
    // The panel's own close button is left out, because the one added below goes through
    // `OnBackButtonClicked`, with its tracking and sound.
    ui::Stack& panel =
        kit::Panel(*this, "empire_title", {.width = 780, .height = 548, .ribbon = Hue::kGold, .closable = false});
    // Moved down by 36 to leave room for the currency bar along the top.
    ui::Stack& frame = kit::FrameOf(panel).At(0, -kRoomForBar);
    kit::IconButton(frame, "Close", kit::Icon("close"), Hue::kRed, 54)
        .Floating()
        .At(ui::kTopRight, 12, 12)
        .OnClick(*this, &DialogEmpire::OnBackButtonClicked);

    gemBar_ = GemBar::AddOnPlank(GetNode());
    gemBar_->SetOnGemsClicked({*this, &DialogEmpire::OnGemsButtonClicked});
    gemBar_->SetOnCoinsClicked({*this, &DialogEmpire::OnCoinButtonClicked});

    panel.spacing = 8;
    BuildToggles(panel);
    ui::Area& page = ui::AddArea(panel, "Page").FillWidth().FillHeight();
    ui::Stack& well = kit::Well(page, "Well").Fill();
    // Both pages fill the same well and lie over each other, so `OnToggleChanged` has to keep just
    // one of them active.
    BuildEmpirePage(well);
    BuildBasePanel(well);
    BuildButtons(panel);
}

void DialogEmpire::BuildToggles(ui::Stack& parent) {
    ui::Stack& row = ui::AddRow(parent, "Empires", 22).Height(kChosenSide);
    for (const EmpireToggle& each : kToggles) {
        ui::Toggle& toggle = ui::AddToggle(row, each.name, kit::Piece("round_frame")).Exclusive();
        toggle.Sized(kOtherSide, kOtherSide);
        toggle.pressedScale = 0.95f;
        if (each.emblem) {
            ui::AddImage(toggle, "Emblem", kit::Piece(each.emblem)).Fill(8);
        } else {
            // An empire still to come has no face yet.
            ui::AddLabel(toggle, "Emblem", "?", kit::kTitle.Sized(44)).Fill(12);
        }
        // "Lock" here and "Saved" below are looked up by name in `UpdateButton` and `UpdateUI`, so
        // a renamed child would no longer be found there.
        ui::AddImage(toggle, "Lock", kit::Icon("lock")).Sized(38, 38).At(ui::kBottomRight, -2, 2);
        // Ties the selection ring to the toggle's own state, so no other code has to show or hide
        // it.
        toggle.Showing(ui::AddImage(toggle, "Chosen", kit::Piece("selection")).Fill(-6));
        kit::CheckBadge(toggle, "Saved").Hidden();
        m_Toggles.emplace_back(toggle);
    }
}

void DialogEmpire::BuildEmpirePage(ui::Stack& parent) {
    ui::Stack& page = ui::AddColumn(parent, "EmpirePage", 2).Fill({10, 0, 10, 2});
    empirePage_ = page;
    m_EmpireText = ui::AddLabel(page, "Name", {}, kit::kHeading.Sized(24)).FillWidth();

    kit::Divider(page, "empire_talents");
    // Two columns of two: every talent in sight at once.
    m_TalentLayout = ui::AddGrid(page, "Talents", 2, {316, 88}, {12, 4});

    troopsHeading_ = kit::Divider(page, "empire_troops");
    m_TroopLayout = ui::AddRow(page, "Troops", 10);
}

void DialogEmpire::BuildBasePanel(ui::Stack& parent) {
    ui::Stack& panel = ui::AddRow(parent, "BaseEmpire", 24).Fill({24, 12, 24, 12});
    m_BaseEmpire = panel;
    ui::AddImage(panel, "Emblem", kit::Piece("empire_base")).Sized(150, 150);
    ui::Stack& texts = ui::AddColumn(panel, "Texts", 10).Fill();
    // These texts come from fixed keys and stay the same, so no reference to them is kept.
    kit::Text(texts, "Name", "empire_base_name", kit::kHeading.Sized(26)).Aligned(ui::kLeft).FillWidth();
    kit::Paragraph(texts, "Description", "empire_base_text").Aligned(ui::kTopLeft);
}

void DialogEmpire::BuildButtons(ui::Stack& parent) {
    // A plain area does not line up its children, so both buttons can lie in the same spot.
    ui::Area& buttons = ui::AddArea(parent, "Buttons").FillWidth().Height(kit::kLarge.y);
    kit::TextButton& select = kit::Button(buttons, "Select", "empire_select", Hue::kGreen, kit::kLarge);
    select.OnClick(*this, &DialogEmpire::OnSelectButtonClicked);
    m_SelectButton = select;

    kit::TextButton& unlock = kit::Button(buttons, "Unlock", "", Hue::kGold, kit::kLarge).WithIcon(kit::Icon("coin"));
    unlock.OnClick(*this, &DialogEmpire::OnUnlockButtonClicked);
    m_UnlockButton = unlock.Hidden();
    // The caption has no key because its text, with the price in it, is put together in code for
    // each empire.
    m_UnlockPrizeText = unlock.caption;
}

}  // namespace Tolvane
