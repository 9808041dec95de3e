/*
 * Builds and drives a booster's widget in one of two forms: a slot with a button and a count, or
 * an indicator with a ring that runs down. The two factories fill different references, and the
 * methods rely on that: SetValue leaves an indicator alone, while the button methods need a slot.
 * A tap on a slot locks it and passes its index to the callback, which must have been set by then.
 */
#include "battle/hud/BoosterButton.hpp"

#include <map>

#include "battle/hud/Blinkers.hpp"
#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "menus/boosters/ShopBoosterButton.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

namespace ui = rt::ui;

namespace {

/// An effect ends a little early, as a warning.
constexpr float kEffectEndsAt = 0.1f;

// The lookup throws std::out_of_range for a type without an entry, so a new booster needs a name
// here before it can have a slot.
const char* NameKeyOf(BoosterType type) {
    static const std::map<BoosterType, const char*> kKeys{
        {BoosterType::kMinerHarder, "booster_miner_harder"},
        {BoosterType::kSwordRage, "booster_sword_rage"},
        {BoosterType::kHealer, "booster_healer"},
        {BoosterType::kRainArrow, "booster_rain_arrow"},
        {BoosterType::kSpearMadness, "booster_spear_madness"},
        {BoosterType::kGoldenSpear, "booster_golden_spear"},
        {BoosterType::kStatueTurret, "booster_statue_turret"},
        {BoosterType::kGriffon, "booster_griffon"},
        {BoosterType::kAmbush, "booster_ambush"},
        {BoosterType::kTraining, "booster_training"},
    };
    return kKeys.at(type);
}

}  // namespace

BoosterButton& BoosterButton::AddSlot(ui::Parent parent, BoosterType type, int index) {
    ui::Area& place = ui::AddArea(parent, std::string(rt::EnumName(type))).Fill();
    auto& self = place.GetNode().Add<BoosterButton>();
    self.index = index;

    kit::Tile& cell = kit::CellButton(place, "Use", BoosterIcon(type), kit::Hue::kPurple, 80).At(ui::kTop);
    self.button = cell.OnClick(self, &BoosterButton::OnButtonClicked);
    self.process = ui::AddImage(cell, "Progress").Filling(ui::FillDirection::Clockwise, 0);
    kit::Tag& count = kit::Badge(cell, "Count", "0", kit::Hue::kGreen);
    self.valueBox = count;
    self.boosterText = count.label;
    kit::Text(place, "Name", NameKeyOf(type), kit::kNote.Sized(14).Colored(kit::kBrown))
        .Aligned(ui::kTop)
        .Fill({0, 83, 0, 0});
    return self;
}

BoosterButton& BoosterButton::AddIndicator(ui::Parent parent, BoosterType type, int index) {
    const rt::Picture disc = kit::Piece("round_disc");
    ui::Area& place = ui::AddArea(parent, std::string(rt::EnumName(type))).Sized(50).Hidden();
    auto& self = place.GetNode().Add<BoosterButton>();
    self.index = index;

    if (type == BoosterType::kTraining) {
        // Added before the disc and reaching 9 beyond it on each side, so it shows as a halo
        // around the indicator.
        ui::Image& beat = ui::AddImage(place, "Beat", "Textures/Effects/ring").Tinted(kit::kYellow).Fill(-9);
        // The effect sits on the indicator's node, not on the image it hides, and so pauses with
        // the indicator while that is inactive.
        place.GetNode().Add<BoosterTrainingEffect>(beat);
    }
    ui::AddImage(place, "Back", disc).Tinted(kit::kInk).Fill();
    // The layers are drawn in the order added, each further inside the last. In a place 50 wide
    // the progress disc is 46 and the face over it 40, which leaves a visible ring 3 wide.
    self.process = ui::AddImage(place, "Progress", disc).Tinted({0, 1, 0.3f, 1}).Fill(2);
    self.process->Filling(ui::FillDirection::CounterClockwise, 0);
    ui::AddImage(place, "Face", kit::Piece("round", kit::Hue::kPurple)).Fill(5);
    ui::AddImage(place, "Icon", BoosterIcon(type)).Fill(11);
    return self;
}

void BoosterButton::SetValue(int value) {
    // An indicator has neither a count nor a button, so the lines below would have nothing to act
    // on.
    if (!boosterText) return;
    boosterText->SetText(rt::Readable("{0}", value));
    valueBox->picture = kit::Piece("badge", value > 0 ? kit::Hue::kGreen : kit::Hue::kRed);
    boosterText->SetStyle(kit::TextOn(value > 0 ? kit::Hue::kGreen : kit::Hue::kRed, boosterText->GetStyle().size));
    // At zero the cell turns grey but can still be tapped, because the container answers such a
    // tap by leading to the shop.
    button->picture = kit::Piece("cell", value > 0 ? kit::Hue::kPurple : kit::Hue::kGrey);
}

void BoosterButton::SetButtonInteractable(bool interactable) { button->interactable = interactable; }

bool BoosterButton::IsProcessing() const { return process->fillAmount > 0; }

void BoosterButton::SetProcess(float value) {
    // A finished booster hides its node and skips the rest, so the last fill and colour stay as
    // they were.
    if (value >= 1) return GetNode().SetActive(false);

    // At a value of 0.25 the ring is 0.75 full, with red at 0.25 and green at 0.75, so it shifts
    // from green to red as time runs out. With an effect set, that node is switched instead, and
    // goes off from about 0.9 onwards.
    const float remaining = 1 - value;
    if (m_Effect) {
        m_Effect->SetActive(remaining > kEffectEndsAt);
    } else {
        GetNode().SetActive(true);
        process->color.r = value;
        process->color.g = remaining;
    }
    process->fillAmount = remaining;
}

void BoosterButton::OnButtonClicked() {
    // Locked before the callback runs, because the callback may unlock the button again, as the
    // container does when none are owned. Locking afterwards would undo that.
    SetButtonInteractable(false);
    PlaySound(Audio::kTap);
    clickCallback(index);
}

}  // namespace Tolvane
