/*
 * Builds and animates one cell of the booster grid. `AddTo` puts the component on the tile's own
 * node, and a tap passes through `OnButtonClicked` to the callback with the type and the picture.
 * `Highlight` switches between two endless loops, a bobbing icon for the chosen cell and a pulsing
 * glow for the others; before its first call neither runs.
 */
#include "menus/boosters/ShopBoosterButton.hpp"

#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

constexpr float kHalfCycleSeconds = 0.5f;
constexpr float kFloatHeight = 20;
constexpr float kChosenScale = 1.3f;
constexpr float kFadedAlpha = 0.8f;
constexpr rt::Color kGlowColor = rt::Color::Hex(0x9fe8ff);

}  // namespace

// The picture is looked up by the enumerator's name, so renaming a booster type means renaming its
// icon too.
rt::Picture BoosterIcon(BoosterType type) { return kit::Icon(rt::Format("booster_{0}", rt::EnumName(type))); }

ShopBoosterButton& ShopBoosterButton::AddTo(rt::Node& parent, BoosterType type, float side) {
    kit::Tile& tile =
        kit::CellButton(parent, std::string(rt::EnumName(type)), BoosterIcon(type), kit::Hue::kBlue, side);
    auto& cell = tile.GetNode().Add<ShopBoosterButton>();
    tile.OnClick(cell, &ShopBoosterButton::OnButtonClicked);
    cell.boosterType = type;
    cell.icon = tile.icon;

    cell.highlight = ui::AddImage(tile, "Chosen", kit::Piece("selection")).Fill(-8).Hidden();
    cell.ball = ui::AddImage(tile, "Glow", "Textures/Effects/glow").Tinted(kGlowColor).Fill(3);
    // The tile made its icon before the highlight and the glow were added, so the icon is moved to
    // the end, past both. The price and the badge come later still and stay above it.
    cell.icon->GetNode().SetSiblingIndex(tile.GetNode().GetChildren().size());

    cell.CostText = kit::PriceTag(tile, "Cost", kit::Icon("gem")).Floating().At(ui::kBottom, ui::kCenter, 0, -3).label;
    cell.ValueText = kit::Badge(tile, "Owned", "0", kit::Hue::kGreen).At(ui::kTopRight, 5, 5).label;
    return cell;
}

void ShopBoosterButton::SetValue(int owned) {
    ValueText->SetText(rt::Readable("{0}", owned));
    // Just the label is stored, so the badge around it is reached as its parent. With none owned
    // the whole badge goes.
    auto& badge = ValueText->GetNode().GetParent()->Get<kit::Tag>();
    badge.SetVisible(owned > 0);
}

void ShopBoosterButton::SetCost(int gems) { CostText->SetText(rt::Readable("{0:N0}", gems)); }

void ShopBoosterButton::OnButtonClicked() {
    PlaySound(Audio::kTap);
    clickCallback(boosterType, icon->picture);
}

void ShopBoosterButton::Highlight(bool value) {
    if (value) {
        StopFading();
        StartFloating();
    } else {
        StartFading();
        StopFloating();
    }
    highlight->SetVisible(value);
    const float scale = value ? kChosenScale : 1;
    icon->GetNode().scale = {scale, scale};
}

void ShopBoosterButton::StartFading() {
    if (fading.IsPlaying()) return;
    fading = rt::Sequence(*this)
                 .Then(rt::tween::Fade(*ball, kFadedAlpha, kHalfCycleSeconds))
                 .Then(rt::tween::Fade(*ball, 1, kHalfCycleSeconds))
                 .Looped(rt::Tween::kForever);
}

void ShopBoosterButton::StopFading() {
    fading.Kill();
    // Killing the loop leaves the glow at whatever alpha it had reached, between 0.8 and 1.
    ball->color.a = 1;
}

void ShopBoosterButton::StartFloating() {
    // Also protects `position`: read in mid-flight, say 12 units up, the raised point would be
    // taken for the resting place and the icon would creep upwards.
    if (floating.IsPlaying()) return;
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    rt::Node& node = icon->GetNode();
    position = node.position;
    const rt::Vec3 top = position + rt::Vec3{0, kFloatHeight, 0};
    floating = rt::Sequence(*this)
                   .Then(rt::tween::Move(node, top, kHalfCycleSeconds).Eased(rt::Ease::OutSine))
                   .Then(rt::tween::Move(node, position, kHalfCycleSeconds).Eased(rt::Ease::InSine))
                   .Looped(rt::Tween::kForever);
}

void ShopBoosterButton::StopFloating() {
    // `position` means something only once floating has begun. Without this check,
    // `Highlight(false)` on a fresh cell would move the icon to a place never measured.
    if (!floating.IsPlaying()) return;
    floating.Kill();
    icon->GetNode().position = position;
}

}  // namespace Tolvane
