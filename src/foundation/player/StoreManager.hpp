#pragma once

#include <optional>

#include "foundation/player/IAPConfig.hpp"
#include "foundation/services/Service.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane {

/// The screens that can show a currency bar. Each has one listener slot per currency.
enum class StoreDialog { kDialogGems, kDialogCoins, kDialogBooster, kDialogUpgrade, kDialogEmpire };

/// The wallet: coins, gems, the player's lasting flags, the launch counter and the shops' packages.
class StoreManager : public Service {
public:
    static constexpr RegisterService kService{"StoreManager"};

    /// Takes the new amount.
    using AmountListener = rt::Callback<void(int)>;

    // Each lets the main menu show its popup at most once in a run.
    bool IsThisSessionHadShowRating = false;
    bool IsThisSessionHadShowHourly = false;

    // A rise by more than the amount of the shop's last package is ignored. There is no lower bound: callers compare
    // the price with the amount first.
    virtual int GetCoins() const = 0;
    virtual void SetCoins(int coins) = 0;
    virtual int GetGems() const = 0;
    virtual void SetGems(int gems) = 0;

    /// Adds to the amount, or takes from it, without overflowing.
    void AddCoins(int change);
    void AddGems(int change);

    virtual bool GetNoAds() const = 0;
    virtual void SetNoAds(bool owned) = 0;
    virtual bool GetIsHadRating() const = 0;
    virtual void SetIsHadRating(bool rated) = 0;
    virtual bool GetIsHadLike() const = 0;
    virtual void SetIsHadLike(bool liked) = 0;

    /// The number of this launch: 1 at the first, and never above 1000.
    virtual int GetSession() const = 0;

    // Each throws for a position that its shop does not have.
    virtual const ElementShop& GetGemsPackage(int index) const = 0;
    virtual const ElementShop& GetBundlePackage(int index) const = 0;
    virtual const ElementShop& GetSubscriptionPackage(int index) const = 0;
    virtual const ElementShop& GetCoinsPackage(int index) const = 0;
    virtual std::optional<ElementShop> TryGetBundlePackage(int index) const = 0;

    // A listener replaces the slot's earlier one, and runs inside the setter.
    virtual void SetOnGemChanged(StoreDialog dialog, AmountListener listener) = 0;
    virtual void SetOnCoinsChanged(StoreDialog dialog, AmountListener listener) = 0;
    virtual void RemoveOnGemsChanged(StoreDialog dialog) = 0;
    virtual void RemoveOnCoinsChanged(StoreDialog dialog) = 0;
};

}  // namespace Tolvane
