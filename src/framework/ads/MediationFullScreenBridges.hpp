#pragma once

#include "framework/ads/IAdBridge.hpp"
#include "sdk/ads/AdMediation.hpp"

namespace Kolbrin {

/// Turns the events of one full-screen unit into a load and a show that can be awaited.
class MediationFullScreenBridge : public IFullScreenAdBridge, public rt::Object {
public:
    /// A loaded ad appears at once. One that has not within this time is taken for a failed display, so that the
    /// game does not wait behind its input blocker for ever; once on screen, an ad is the player's to close.
    static constexpr int kDisplayTimeOutMilliseconds = 10'000;

    void Initialize() override;
    bool IsLoaded() const override { return sdk::GetAdMediation().IsReady(kind_, _id); }
    rt::Task<LoadResult> Load() override;
    rt::Task<ShowResult> Show() override;
    void Dispose() override {}

protected:
    MediationFullScreenBridge(sdk::AdKind kind, std::string id) : kind_(kind), _id(std::move(id)) {}

    sdk::AdEvents& GetEvents() const { return sdk::GetAdMediation().EventsOf(kind_); }
    void EndShow(AdResult result, std::string message) {
        _displayTcs.SetResult(ShowResult{result, std::move(message)});
    }

private:
    virtual void OnHidden() { EndShow(AdResult::Completed, ""); }
    rt::Task<> FailUnlessDisplayed(rt::TaskSource<ShowResult> show);

    sdk::AdKind kind_;
    std::string _id;
    // An event that comes while nothing is pending meets a source that is finished or that nobody awaits.
    rt::TaskSource<LoadResult> _loadTcs;
    rt::TaskSource<ShowResult> _displayTcs;
    bool _isDisplayed = false;
};

/// A show is completed only if its reward came; some networks send that just after the ad has closed.
class MediationRewardingBridge : public MediationFullScreenBridge {
public:
    void Initialize() override;

protected:
    using MediationFullScreenBridge::MediationFullScreenBridge;

private:
    void OnHidden() override { AwaitLateReward(); }
    rt::Task<> AwaitLateReward();

    bool _isRewarded = false;
};

template <typename Base, sdk::AdKind kKind>
class MediationUnitBridge final : public Base {
public:
    explicit MediationUnitBridge(std::string id) : Base(kKind, std::move(id)) {}
};

using MediationAppOpenAdBridge = MediationUnitBridge<MediationFullScreenBridge, sdk::AdKind::AppOpen>;
using MediationInterstitialAdBridge = MediationUnitBridge<MediationFullScreenBridge, sdk::AdKind::Interstitial>;
using MediationRewardedInterstitialAdBridge =
    MediationUnitBridge<MediationRewardingBridge, sdk::AdKind::RewardedInterstitial>;
using MediationRewardedAdBridge = MediationUnitBridge<MediationRewardingBridge, sdk::AdKind::Rewarded>;

}  // namespace Kolbrin
