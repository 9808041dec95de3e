/*
 * Runs the battle's booster popup and the row of indicators for running boosters. AddTo builds a
 * slot and an indicator for each booster type, and one index links the type, the slot and the
 * indicator. Init must run before the slots can be tapped, since it connects their callbacks.
 * Opening fades the popup in and then stops game time; closing starts time again at once and fades
 * out. A tap on a slot spends a booster and reports it through OnBoosterCallback, or leads to the
 * shop if none is owned.
 */
#include "battle/hud/BoosterContainer.hpp"

#include <algorithm>
#include <array>

#include "analytics/events/AnalyticsController.hpp"
#include "battle/hud/BoosterButton.hpp"
#include "battle/screen/LevelScene.hpp"
#include "dialogs/Dialog.hpp"
#include "dialogs/kit/Kit.hpp"
#include "engine/manager/IControlManager.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/currency/GemBar.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

namespace ui = rt::ui;

namespace {

// The position in this array is the index used by the slots, the indicators and both conversions,
// so the array alone decides the layout and a type must appear in it once.
constexpr std::array kSlots{BoosterType::kMinerHarder, BoosterType::kAmbush,       BoosterType::kTraining,
                            BoosterType::kHealer,      BoosterType::kGoldenSpear,  BoosterType::kGriffon,
                            BoosterType::kSwordRage,   BoosterType::kSpearMadness, BoosterType::kRainArrow,
                            BoosterType::kStatueTurret};
constexpr int kSlotCount = kSlots.size();
constexpr float kFadeSeconds = 0.5f;
/// As quick as a dialog's own fade.
constexpr float kStepBackSeconds = 0.25f;
constexpr rt::Color kShade = rt::Color::Hex(0x140c22, 0.45f);

void TrackClick(std::string_view button) {
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::SCENE_PLAYING, button);
}

}  // namespace

BoosterContainer& BoosterContainer::AddTo(ui::Canvas& canvas, ui::Stack& indicators, LevelScene& screen) {
    ui::Area& holder = ui::AddArea(canvas, "BoosterContainer").Fill();
    auto& self = holder.GetNode().Add<BoosterContainer>();
    self.m_LevelScene = screen;

    ui::Area& popup = ui::AddArea(holder, "BoosterPopup").Fill().Hidden();
    // This group fades the whole popup, while board_ below fades just the board, so the board can
    // step back without the shade lifting.
    self.boosterPopup = popup.GetNode().Add<ui::Group>();
    self.boosterPopup->alpha = 0;
    ui::AddSolid(popup, "Shade", kShade);
    // Lies above the shade and below the board. The board's frame takes taps itself, so a tap
    // between its slots does not count as one outside.
    ui::AddButton(popup, "Outside").Fill().OnClick(self, &BoosterContainer::OnOutsidePopupClicked);

    ui::Stack& board = kit::Board(popup, "Board", "battle_boosters", {.width = 660, .ribbon = kit::Hue::kPurple});
    ui::Stack& frame = kit::FrameOf(board).At(0, -14).TakingTaps();
    self.board_ = frame.GetNode().Add<ui::Group>();
    // Shares the handler that toggles the popup; the button can be tapped only when the popup is
    // open, so here it closes.
    kit::IconButton(frame, "Close", kit::Icon("close"), kit::Hue::kRed, 52)
        .Floating()
        .At(ui::kTopRight, 12, 12)
        .OnClick(self, &BoosterContainer::OnBoosterContainerClicked);

    // Ten slots give 10 / 2 = 5 to a row, in two rows.
    ui::Grid& grid = ui::AddGrid(board, "Slots", kSlotCount / 2, {106, 119}, {6, 4});
    for (int index = 0; index < kSlotCount; ++index) {
        // Both lists grow in the same pass, which keeps buttons[i] and displays[i] on the same
        // booster.
        self.buttons.emplace_back(BoosterButton::AddSlot(grid, kSlots[index], index));
        self.displays.emplace_back(BoosterButton::AddIndicator(indicators, kSlots[index], index));
    }

    ui::Stack& footer = ui::AddRow(board, "Footer").Packed(ui::Pack::Spread).FillWidth(10, 0);
    screen.gemBar = GemBar::AddTo(footer.GetNode());
    kit::Button(footer, "Shop", "battle_shop", kit::Hue::kGold, {156, 52})
        .WithIcon(kit::Icon("shop"))
        .OnClick(self, &BoosterContainer::OnShopButtonClicked);
    return self;
}

// An index outside 0 to 9 throws std::out_of_range, just as the reverse conversion does for a type
// without a slot.
BoosterType BoosterContainer::ConvertToBoosterType(int index) { return kSlots.at(index); }

int BoosterContainer::ConvertToIndex(BoosterType type) {
    const auto slot = std::find(kSlots.begin(), kSlots.end(), type);
    if (slot == kSlots.end()) throw std::out_of_range("The booster has no slot");
    return static_cast<int>(slot - kSlots.begin());
}

void BoosterContainer::OnWake() { boosterStoreManager = ServiceLocator::Resolve<BoosterStoreManager>(); }

// Fades the board out while a dialog is open above the popup and back in afterwards. A dialog that
// is hiding or being destroyed no longer counts, so the board returns while the dialog is still
// leaving.
void BoosterContainer::OnUpdate() {
    if (!board_ || !m_LevelScene || !m_LevelScene->canvasDialog) return;
    const auto& dialogs = m_LevelScene->canvasDialog->GetNode().GetChildren();
    const bool isCovered = isOpen_ && std::any_of(dialogs.begin(), dialogs.end(), [](const auto& child) {
                               const auto* dialog = child->template Find<DialogBase>();
                               return dialog && !dialog->IsHiding() && !child->IsBeingDestroyed();
                           });
    // Uses unscaled time, because the open popup sets the time scale to zero and the board would
    // otherwise never move. A frame of 0.025 seconds changes the opacity by 0.1, so a full fade
    // takes a quarter of a second.
    const float step = rt::GetClock().UnscaledDelta() / kStepBackSeconds;
    board_->alpha = std::clamp(board_->alpha + (isCovered ? -step : step), 0.0f, 1.0f);
}

void BoosterContainer::Init() {
    for (const auto& slot : buttons) slot->SetOnClick({*this, &BoosterContainer::OnButtonClicked});
    UpdateBoosterValue();
    isOpen_ = false;
    boosterPopup->GetNode().SetActive(false);
}

void BoosterContainer::UpdateBoosterValue() {
    int total = 0;
    for (int index = 0; index < kSlotCount; ++index) {
        const int owned = boosterStoreManager->GetBoosterValue(kSlots[index]);
        buttons[index]->SetValue(owned);
        displays[index]->SetValue(owned);
        // A negative count is taken as zero, so that it cannot lower the sum of the others: 3, -1
        // and 2 give 5.
        total += std::max(owned, 0);
    }
    if (!totalText) return;
    totalText->SetText(rt::Readable("{0}", total));
    // The parent holds the number's badge, so the badge disappears together with a total of zero.
    totalText->GetNode().GetParent()->SetActive(total > 0);
}

void BoosterContainer::UpdateProcess(BoosterType type, float value) {
    displays[ConvertToIndex(type)]->SetProcess(value);
}

void BoosterContainer::OpenContainer() {
    if (isOpen_) return;
    // A tap locks its slot, so each opening has to unlock them again.
    for (const auto& slot : buttons) slot->SetButtonInteractable(true);
    boosterPopup->GetNode().SetActive(true);
    boosterPopup->takesTaps = true;
    isOpen_ = true;
    // Game time stops when the fade has finished, so the battle goes on for the half second the
    // popup takes to appear.
    FadeTo(1).OnComplete({*this, [] { rt::GetClock().timeScale = 0; }});
}

void BoosterContainer::CloseContainer() {
    if (!isOpen_) return;
    rt::GetClock().timeScale = 1;
    // Taps are refused from the start of the fade, so a popup that is on its way out cannot spend
    // a booster. Its node stays active until the fade ends, or it would vanish at once.
    boosterPopup->takesTaps = false;
    isOpen_ = false;
    FadeTo(0).OnComplete({*this, [this] { boosterPopup->GetNode().SetActive(false); }});
}

rt::Tween BoosterContainer::FadeTo(float alpha) {
    // Ends the previous fade first, so that a quick open and close do not pull the opacity both
    // ways.
    sequence.Kill();
    sequence = rt::tween::Fade(*boosterPopup, alpha, kFadeSeconds).Eased(rt::Ease::OutExpo).In(rt::TimeBase::Unscaled);
    return sequence;
}

void BoosterContainer::OnBoosterContainerClicked() {
    PlaySound(Audio::kTap);
    if (isOpen_) return CloseContainer();
    TrackClick("Booster Button");
    OpenContainer();
}

void BoosterContainer::OnShopButtonClicked() {
    TrackClick("Shop Button");
    PlaySound(Audio::kTap);
    OnShopCallback();
}

void BoosterContainer::OnButtonClicked(int index) {
    const BoosterType type = ConvertToBoosterType(index);
    // With none owned, the popup stays open beneath the shop and nothing is spent. The slot locked
    // itself on the tap, so it is unlocked here for another try after a purchase.
    if (boosterStoreManager->GetBoosterValue(type) <= 0) {
        OnShopCallback();
        buttons[index]->SetButtonInteractable(true);
        return;
    }

    CloseContainer();
    const bool isTraining = type == BoosterType::kTraining;
    if (isTraining && buttons[index]->IsProcessing()) return;

    // Taken from the store before the counts are refreshed, so that the slot and the total show
    // what is left when the callback runs.
    boosterStoreManager->TakeBooster(type);
    UpdateBoosterValue();
    OnBoosterCallback(type);
    AnalyticsController::GetInstance().TrackEventBooster(
        Track::Category::SCENE_PLAYING, ConvertTotName::ConvertToBoosterName(type), Track::Result::booster::USED, 1);
    if (isTraining) HastenTraining();
}

// Applies the training booster to the timers present in the level at this moment; a timer added
// later is not touched by this call.
void BoosterContainer::HastenTraining() const {
    const LevelView& level = *m_LevelScene->levelView;
    // The booster's effect is filed under the miner, whatever is being trained.
    const int percent =
        level.entityManager->ControlManager->GetBoosterAmount(EntityType::kMiner, IDBooster::kSpeedTraining);
    // Converted before dividing, since an integer division would turn any share below 100 into
    // zero: 30 percent becomes 0.3.
    const float reduction = static_cast<float>(percent) / 100;

    std::string names;
    for (Engine::Creating* timer : level.GetNode().FindAllInTree<Engine::Creating>()) {
        // The player's booster is the player's alone: given to every timer, it hastened the enemy's training too.
        if (!timer->IsAlly) continue;
        // Assigned rather than added, so using the booster again sets the share anew and does not
        // pile up on the last one.
        timer->Reduce = reduction;
        names += (names.empty() ? "" : ",") + timer->GetNode().name;
    }
    rt::log::Debug("Training is {} shorter for: {}", reduction, names);
}

}  // namespace Tolvane
