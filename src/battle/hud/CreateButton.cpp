/*
 * Builds a unit's training button and keeps its face in step with what the match reports. AddTo
 * lays out the widgets and stores references to them; the setters then change only text, colour,
 * fill or visibility. Training shows the shade, the waiting count inside it and Cancel together.
 * Taps are not wired here: trainButton and cancelButton are exposed for others to hook up.
 */
#include "battle/hud/CreateButton.hpp"

#include "dialogs/kit/Kit.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

namespace ui = rt::ui;

namespace {

constexpr float kSide = 72;
constexpr float kRimWidth = 7;
constexpr rt::Color kTrainingShade = rt::Color::Hex(0x101c38, 0.52f);
constexpr rt::Color kUnaffordablePortrait = rt::Color::Hex(0x85808c);
constexpr rt::Color kUnaffordableCost = rt::Color::Hex(0xff8f7a);

}  // namespace

CreateButton& CreateButton::AddTo(ui::Parent parent, EntityType type, std::string_view portraitName) {
    ui::Area& place = ui::AddArea(parent, std::string(rt::EnumName(type))).Sized(kSide);
    auto& self = place.GetNode().Add<CreateButton>();

    ui::Button& button = ui::AddButton(place, "Train").Sized(kSide);
    self.trainButton = button;
    self.portrait_ = ui::AddImage(button, "Portrait", rt::Format("Textures/Portraits/{0}", portraitName));
    // An inset of 5 under a rim of 7 leaves 2 units of overlap, so no gap shows between picture
    // and rim.
    self.portrait_->Fill(kRimWidth - 2);

    ui::Image& progress = ui::AddImage(button, "Progress", kit::Piece("round_disc")).Tinted(kTrainingShade);
    self.createProgress = progress.Filling(ui::FillDirection::CounterClockwise).Fill(kRimWidth - 2).Hidden();
    self.waitingText_ = ui::AddLabel(progress, "Waiting", {}, kit::kLight.Sized(28));
    ui::AddImage(button, "Rim", kit::Piece("round_frame")).Fill();

    kit::Tag& cost = kit::PriceTag(button, "Cost", kit::Icon("gold")).Hanging().Width(kSide + 2);
    cost.Padded({5, 0, 8, 0}).spacing = 2;
    cost.icon->Sized(19);
    self.costText = cost.label;
    kit::Tag& total = kit::Badge(button, "Total", {}, kit::Hue::kBlue).At(ui::kTopRight, 3, 1).Hidden();
    self.totalPanel = total;
    self.totalText = total.label;

    // A child of the place and not of the train button, so the two stay separate tap targets.
    self.cancelButton =
        kit::IconButton(place, "Cancel", kit::Icon("close"), kit::Hue::kRed, 36).At(ui::kBottom, 0, -51).Hidden();
    return self;
}

void CreateButton::SetCost(int cost) {
    // Kept for ShowAffordability, which has to run again after a change, since the colours are not
    // refreshed here.
    cost_ = cost;
    costText->SetText(rt::Readable("{0}", cost));
}

void CreateButton::UpdateCurrentEntityOnScene(int total) {
    totalPanel->SetVisible(total != 0);
    totalText->SetText(rt::Readable("{0}", total));
}

void CreateButton::ShowTraining(bool shown) {
    createProgress->SetVisible(shown);
    if (shown) {
        ShowCancelButton();
    } else {
        HideCancelButton();
    }
}

void CreateButton::SetTimeLeft(float share) { createProgress->fillAmount = share; }

void CreateButton::SetWaitingCount(int count) { waitingText_->SetText(rt::Readable("{0}", count)); }

void CreateButton::ShowAffordability(int gold) {
    // Gold equal to the cost is enough: at a cost of 150, 150 stays white and 149 is dulled.
    const bool isAffordable = gold >= cost_;
    portrait_->color = isAffordable ? rt::kWhite : kUnaffordablePortrait;
    costText->color = isAffordable ? rt::kWhite : kUnaffordableCost;
}

void CreateButton::ShowCancelButton() { cancelButton->SetVisible(true); }

void CreateButton::HideCancelButton() { cancelButton->SetVisible(false); }

}  // namespace Tolvane
