#pragma once

#include "foundation/player/StoreManager.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// What flies to the bar.
enum class FlyObject { kFlyCoins, kFlyGems };

/// The currency bar: shows coins and gems, counts them up when the wallet changes, and is where rewards fly to.
class GemBar final : public rt::Component {
public:
    rt::Ref<rt::ui::Label> gemsText;
    rt::Ref<rt::ui::Label> coinsText;
    rt::Ref<rt::ui::Box> coinIcon;
    rt::Ref<rt::ui::Box> gemIcon;
    rt::Template flyCoins;
    rt::Template flyGems;

    /// A row with the two buttons "Coins" and "Gems", 356 by 40. Place it through `GetBox`.
    static GemBar& AddTo(rt::Node& parent);
    /// A plank along the top of `parent` with a bar at its left end. What is added to the plank goes to the right.
    static GemBar& AddOnPlank(rt::Node& parent);
    rt::ui::Stack& GetBox() const;

    int GetGems() const { return gems; }
    int GetCoins() const { return coins; }
    // At once.
    void SetGems(int value);
    void SetCoins(int value);
    /// Shows what the wallet holds, at once.
    void ShowWallet();
    // Counting up.
    void SetGemsAnimate(int value);
    void SetCoinsAnimate(int value);

    void UpdateGemsDisplay();
    void UpdateCoinsDisplay();
    static void UpdateDisplay(rt::ui::Label& valueText, int valueFrom, int valueTo, rt::Action callback);

    /// Follows the wallet through that listener slot, which is taken from whoever had it.
    void SetOnGemsCoinsChanged(StoreDialog dialog);
    void RemoveOnGemsCoinsChanged(StoreDialog dialog);

    /// Runs as soon as the wallet's coins have changed, ahead of the count.
    void SetOnCoinsChanged(rt::Action action) { CoinsChangedCallback = std::move(action); }
    void SetOnGemsClicked(rt::Action action) { GemsClickedCallback = std::move(action); }
    void SetOnCoinsClicked(rt::Action action) { CoinsClickedCallback = std::move(action); }
    void OnGemsButtonClicked() { GemsClickedCallback(); }
    void OnCoinsButtonClicked() { CoinsClickedCallback(); }

    /// Only for show: the caller changes the wallet. See `FlyingCoin`.
    void DoFlyObject(FlyObject flyType, const rt::ui::Box& from, rt::Node& parent, rt::Action callback = {});

private:
    int gems = 0;
    int prevGems = 0;
    int coins = 0;
    int prevCoins = 0;
    rt::Action GemsClickedCallback;
    rt::Action CoinsClickedCallback;
    rt::Action CoinsChangedCallback;
};

}  // namespace Tolvane
