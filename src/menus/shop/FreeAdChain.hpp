#pragma once

#include <optional>
#include <string>

#include "menus/shop/FreeAllowance.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class DialogLockScreen;

/// A run of rewarded ads for free currency: the ad, its reward and the offer of one more, until the player declines
/// or the allowance is used up. An ad that was watched is paid and counted even if the chain has gone by then.
class FreeAdChain final : public rt::Object {
public:
    /// What keeps the player's hands off the screen meanwhile.
    enum class Cover {
        kShopLockScreen,  ///< Fades out; the notices leave the shop's pause alone.
        kOwnLockScreen,   ///< Goes at once, and the game resumes.
        kNone,
    };

    /// What differs from one free cell to the next.
    struct Terms {
        FreeAllowance allowance;
        Cover cover;
        // The analytics categories of the first ad and of those that follow an offer.
        std::string category;
        std::string moreCategory;
        /// Reports the amount paid. It must capture nothing that can be destroyed.
        rt::Callback<void(int)> trackReward;
        /// The cell's `OnReceiveReward`.
        rt::Action countAd;
        /// Shows the reward arriving, and then runs its argument, which is empty when no offer follows.
        rt::Callback<void(rt::Action)> celebrate;
        /// Runs when a notice or an offer has gone.
        rt::Action onDialogHidden = {};
        /// Logged with each offer, unless it is empty.
        std::string offerLog = {};
    };

    void Start(rt::ui::Canvas& canvas, Terms terms);
    void RemoveLockScreen();

private:
    static void GetReward(const Terms& terms, const rt::Ref<FreeAdChain>& chain);

    void ShowRewarded(const std::string& category);
    void Celebrate();
    void ShowWatchMore();
    void ShowNoVideoDialog(const char* key);

    std::optional<Terms> terms_;
    rt::Ref<rt::ui::Canvas> canvas_;
    rt::Ref<DialogLockScreen> lockScreen;
};

/// A `trackReward` for gems.
rt::Callback<void(int)> TrackFreeGems(std::string category);

}  // namespace Tolvane
