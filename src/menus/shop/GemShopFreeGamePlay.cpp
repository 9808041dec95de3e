/*
 * Runs free-gem ads from the battle screen and shows the reward on a bar that slides in, counts up
 * and slides out. AddTo hangs the hidden bar on the dialog canvas, OnStart records its resting
 * offset, and ShowGemBar animates from there and back. The end of the animation either runs the
 * next offer or removes the lock screen.
 */
#include "menus/shop/GemShopFreeGamePlay.hpp"

#include "analytics/events/Track.hpp"
#include "dialogs/kit/Kit.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/FreeShortcut.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

constexpr rt::Vec2 kBarSize{180, 46};
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 1.5f;

// The bar is captured by reference and must live as long as the tween.
rt::Tween Slide(ui::Box& bar, rt::Vec2 from, rt::Vec2 to) {
    return rt::tween::Progress(bar, kSlideSeconds,
                               [&bar, from, to](float share) { bar.SetOffset(rt::Lerp(from, to, share)); });
}

}  // namespace

GemShopFreeGamePlay& GemShopFreeGamePlay::AddTo(rt::Node& parent, ui::Canvas& canvasDialog, float side) {
    const auto look = FreeShortcut::AddTo(parent, FreeAllowance::Currency::kGems, side);
    auto& cell = look.button.GetNode().Add<GemShopFreeGamePlay>();
    cell.canvasDialog = canvasDialog;
    cell.amountText = look.amountText;
    cell.remainText = look.AddRemainText();
    look.button.OnClick(cell, &GemShopFreeGamePlay::OnAdsButtonClicked);

    kit::Tag& bar = kit::Pill(canvasDialog, "FreeGemsBar", kit::Icon("gem"));
    cell.gemBar = bar.Sized(kBarSize.x, kBarSize.y).At(ui::kTop, ui::kBottom).Hidden();
    cell.gemsText_ = bar.label;
    return cell;
}

void GemShopFreeGamePlay::OnStart() {
    GemShopFree::OnStart();
    // Read once, before any slide. Reading it in the middle of one would move the resting place.
    gemBarOriginPos = gemBar->GetOffset();
}

void GemShopFreeGamePlay::UpdateAmountText() { amountText->SetText(rt::Readable("+{0}", GetAllowance().GetAmount())); }

void GemShopFreeGamePlay::OnAdsButtonClicked() {
    const char* category = Track::Category::REWARD_GEM_GAMEPLAY_SCENE;
    freeAds_.Start(*canvasDialog, {.allowance = GetAllowance(),
                                   .cover = FreeAdChain::Cover::kOwnLockScreen,
                                   .category = category,
                                   .moreCategory = category,
                                   .trackReward = TrackFreeGems(category),
                                   .countAd = {*this, &GemShopFreeGamePlay::OnReceiveReward},
                                   .celebrate = {*this, &GemShopFreeGamePlay::ShowGemBar}});
}

void GemShopFreeGamePlay::ShowGemBar(rt::Action offerMore) {
    rt::GetClock().timeScale = 1;
    gemBar->SetVisible(true);
    gemBar->GetNode().SetSiblingIndex(canvasDialog->GetNode().GetChildren().size());  // Over the lock screen.
    // Stops a slide left from an earlier reward, so that two sequences do not pull at the bar.
    rt::tween::KillAllOf(*gemBar);

    const int gems = ServiceLocator::Resolve<StoreManager>().GetGems();
    // The balance is taken to hold the reward already, so the start is worked back: 120 gems after
    // a reward of 20 count up from 100.
    const int before = gems - GetAllowance().GetAmount();
    gemsText_->SetText(rt::Readable("{0:N0}", before));

    // With no offer to run, the end of the animation takes down the chain's lock screen instead.
    const rt::Action completion = offerMore ? offerMore : rt::Action(freeAds_, &FreeAdChain::RemoveLockScreen);
    const auto finish = [this, completion] {
        rt::GetClock().timeScale = 1;
        gemBar->SetVisible(false);
        completion();
    };
    // The bar travels 1.5 * 46 = 69 units, its own height and half as much again.
    const rt::Vec2 inView = gemBarOriginPos - rt::Vec2{0, 1.5f * kBarSize.y};
    // Set before the sequence is built, because its steps name no time base of their own.
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    // Half a second in, 1.5 seconds in view while the number counts up and half a second out, so
    // `finish` runs after about 2.5 seconds.
    rt::Sequence(*gemBar)
        .Then(Slide(*gemBar, gemBarOriginPos, inView))
        .Call({*this, [this, before, gems] { GemBar::UpdateDisplay(*gemsText_, before, gems, {}); }})
        .Pause(kStaySeconds)
        .Then(Slide(*gemBar, inView, gemBarOriginPos))
        .Call({*this, finish});
}

}  // namespace Tolvane
