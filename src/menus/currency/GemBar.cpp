/*
 * Shows the player's coins and gems and plays their changes. For each currency the bar keeps the
 * current amount and the amount the next count starts from. The plain setters change both and
 * write at once, while the animated ones change the first and let the second follow when the count
 * ends. `SetOnGemsCoinsChanged` ties the animated setters to the wallet, and
 * `RemoveOnGemsCoinsChanged` has to untie them with the same dialog value.
 */
#include "menus/currency/GemBar.hpp"

#include <algorithm>
#include <cmath>

#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/currency/FlyingCoin.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

constexpr float kSwollenScale = 1.2f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kCountSeconds = 1;

/// The bar takes no notice of a change of less than a millionth.
bool IsSameAmount(int left, int right) {
    const auto a = static_cast<float>(left);
    const auto b = static_cast<float>(right);
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

void Write(ui::Label& label, int amount) { label.SetText(rt::Readable("{0:N0}", amount)); }

/// A count that still ran would end on its own, older amount.
void StopCounting(ui::Label& label) {
    // The count runs as a sequence on the label, so this ends it together with its closing
    // callback. It may have been swollen up to 1.2 at that moment, hence the scale reset.
    rt::tween::KillAllOf(label);
    label.GetNode().scale = {1, 1};
}

// The pointer itself is captured, not the text, so `icon` has to outlive the template. The callers
// pass literals.
rt::Template FlyingIcon(std::string name, const char* icon) {
    return {std::move(name), [icon](rt::Node& node) { node.Add<ui::Image>(kit::Icon(icon)).Sized(38).Floating(); }};
}

kit::Tag& AddCounter(GemBar& bar, std::string name, const char* icon, float width, void (GemBar::*onClick)()) {
    ui::Button& button = ui::AddButton(bar, std::move(name)).Sized(width, 40).OnClick(bar, onClick);
    kit::Tag& pill = kit::Pill(button, "Counter", kit::Icon(icon), "0");
    pill.Padded({38, 0, 40, 0}).FillWidth();
    // The plus is just a picture here: it lets taps through, so the whole counter acts as one
    // button.
    kit::SquareButton(button, "More", kit::Icon("plus")).At(ui::kRight, 2, 0).takesTaps = false;
    return pill;
}

}  // namespace

GemBar& GemBar::AddTo(rt::Node& parent) {
    // The component sits on the row's own node, which is what `GetBox` relies on.
    GemBar& bar = ui::AddRow(parent, "GemBar", 24).GetNode().Add<GemBar>();
    const kit::Tag& coinCounter = AddCounter(bar, "Coins", "coin", 180, &GemBar::OnCoinsButtonClicked);
    const kit::Tag& gemCounter = AddCounter(bar, "Gems", "gem", 152, &GemBar::OnGemsButtonClicked);
    bar.coinsText = coinCounter.label;
    bar.coinIcon = coinCounter.icon;
    bar.gemsText = gemCounter.label;
    bar.gemIcon = gemCounter.icon;
    bar.flyCoins = FlyingIcon("FlyingCoin", "coin");
    bar.flyGems = FlyingIcon("FlyingGem", "gem");
    return bar;
}

GemBar& GemBar::AddOnPlank(rt::Node& parent) {
    ui::Stack& plank = kit::Plank(parent, "TopMenu", ui::kTop).Padded({30, 4, 16, 0});
    plank.spacing = 10;
    GemBar& bar = AddTo(plank.GetNode());
    // Takes up the free width, so whatever is added to the plank later is pushed to the right end.
    ui::AddArea(plank, "Gap").FillWidth();
    return bar;
}

ui::Stack& GemBar::GetBox() const { return GetNode().Get<ui::Stack>(); }

void GemBar::SetGems(int value) {
    // A new bar holds 0 and its label already reads "0", so setting 0 on it has nothing to do.
    if (IsSameAmount(value, gems)) return;
    gems = prevGems = value;
    StopCounting(*gemsText);
    UpdateGemsDisplay();
}

void GemBar::SetCoins(int value) {
    if (IsSameAmount(value, coins)) return;
    coins = prevCoins = value;
    StopCounting(*coinsText);
    UpdateCoinsDisplay();
}

void GemBar::ShowWallet() {
    const auto& wallet = ServiceLocator::Resolve<StoreManager>();
    SetGems(wallet.GetGems());
    SetCoins(wallet.GetCoins());
}

void GemBar::SetGemsAnimate(int value) {
    if (IsSameAmount(value, gems)) return;
    // When 100 becomes 150, `GetGems` answers 150 at once while the label still counts up from
    // `prevGems`, 100. The callback then brings `prevGems` to 150.
    gems = value;
    UpdateDisplay(*gemsText, prevGems, gems, {*this, [this] { prevGems = gems; }});
}

void GemBar::SetCoinsAnimate(int value) {
    if (IsSameAmount(value, coins)) return;
    coins = value;
    UpdateDisplay(*coinsText, prevCoins, coins, {*this, [this] { prevCoins = coins; }});
}

void GemBar::UpdateGemsDisplay() { Write(*gemsText, gems); }

void GemBar::UpdateCoinsDisplay() { Write(*coinsText, coins); }

// Swells for 0.2 s, counts for 1 s and shrinks for 0.2 s, so the callback comes after 1.4 s.
// Unscaled time keeps it going while the game is paused.
void GemBar::UpdateDisplay(ui::Label& valueText, int valueFrom, int valueTo, rt::Action callback) {
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    const auto write = [&valueText](int amount) { Write(valueText, amount); };
    rt::Sequence(valueText)
        .Then(rt::tween::Scale(valueText.GetNode(), kSwollenScale, kSwellSeconds))
        .Then(rt::tween::Count(valueText, valueFrom, valueTo, kCountSeconds, write))
        .Then(rt::tween::Scale(valueText.GetNode(), 1, kSwellSeconds))
        .Call(std::move(callback));
}

void GemBar::SetOnGemsCoinsChanged(StoreDialog dialog) {
    const auto onCoins = [this](int value) {
        SetCoinsAnimate(value);
        // Runs once the count has been started and does not wait for it, so `GetCoins` already
        // gives the new amount there.
        CoinsChangedCallback();
    };
    auto& wallet = ServiceLocator::Resolve<StoreManager>();
    wallet.SetOnGemChanged(dialog, {*this, &GemBar::SetGemsAnimate});
    wallet.SetOnCoinsChanged(dialog, {*this, onCoins});
}

void GemBar::RemoveOnGemsCoinsChanged(StoreDialog dialog) {
    // At the end of a run the wallet may go before the screen does.
    if (auto* wallet = ServiceLocator::Find<StoreManager>()) {
        wallet->RemoveOnGemsChanged(dialog);
        wallet->RemoveOnCoinsChanged(dialog);
    }
}

void GemBar::DoFlyObject(FlyObject flyType, const ui::Box& from, rt::Node& parent, rt::Action callback) {
    PlaySound(Audio::kCoinsFly);
    const bool isCoins = flyType == FlyObject::kFlyCoins;
    // The number that flies is fixed at the most allowed and says nothing about the size of the
    // reward.
    FlyingCoin::FlyCoins(from, isCoins ? *coinIcon : *gemIcon, isCoins ? flyCoins : flyGems, parent,
                         FlyingCoin::kMostObjects, std::move(callback));
}

}  // namespace Tolvane
