#pragma once

#include <vector>

namespace Tolvane {

/// The rewarded ads that a period allows for one currency. The count is in the save, so every free cell of the
/// currency sees the same, and a copy stays usable after its cell has gone.
class FreeAllowance {
public:
    enum class Currency { kCoins, kGems };

    /// Reads the limits from the configuration.
    explicit FreeAllowance(Currency currency);

    bool IsCoins() const { return currency_ == Currency::kCoins; }
    int GetWatched() const;
    int GetTotal() const { return totalFreeAds; }
    bool IsAvailable() const { return GetWatched() < totalFreeAds; }
    /// What the next ad pays. For coins it grows with the ads watched.
    int GetAmount() const;

    bool IsPeriodOver() const;
    void StartPeriod() const;
    /// Adds `GetAmount()` to the wallet and answers it. Count the ad afterwards.
    int Pay() const;
    void CountAd(bool atShop) const;

private:
    Currency currency_;
    int totalFreeAds = 0;
    int resetHours = 0;
    std::vector<int> m_Amounts;
};

}  // namespace Tolvane
