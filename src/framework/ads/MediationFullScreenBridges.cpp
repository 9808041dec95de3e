/*
 * Turns the SDK's load and display events into tasks. Load and Show each make a fresh task source,
 * call the SDK and wait for that source to be completed, which is why only one load and one show
 * may run at a time. Initialize must come first, because its handlers are what carry the events to
 * the sources.
 */
#include "framework/ads/MediationFullScreenBridges.hpp"

#include "runtime/tasks/Waits.hpp"

namespace Kolbrin {

void MediationFullScreenBridge::Initialize() {
    sdk::AdEvents& events = GetEvents();
    events.loaded.Add(*this, [this] { _loadTcs.SetResult(LoadResult{true, ""}); });
    events.loadFailed.Add(*this,
                          [this](const std::string& message) { _loadTcs.SetResult(LoadResult{false, message}); });
    events.displayed.Add(*this, [this] { _isDisplayed = true; });
    events.displayFailed.Add(*this, [this](const std::string& message) { EndShow(AdResult::Failed, message); });
    events.hidden.Add(*this, &MediationFullScreenBridge::OnHidden);
}

rt::Task<LoadResult> MediationFullScreenBridge::Load() {
    _loadTcs = {};
    sdk::GetAdMediation().Load(kind_, _id);
    co_return co_await _loadTcs.GetTask();
}

rt::Task<ShowResult> MediationFullScreenBridge::Show() {
    _displayTcs = {};
    // The previous show may have left this true, which would keep FailUnlessDisplayed from ending
    // a show that never appears.
    _isDisplayed = false;
    sdk::GetAdMediation().Show(kind_, _id);
    // Not awaited, so it runs beside the show. It has its own copy of the source and stays tied to
    // this show when the next one replaces _displayTcs.
    rt::ReportIfFaulted(FailUnlessDisplayed(_displayTcs));
    co_return co_await _displayTcs.GetTask();
}

rt::Task<> MediationFullScreenBridge::FailUnlessDisplayed(rt::TaskSource<ShowResult> show) {
    co_await rt::Delay(kDisplayTimeOutMilliseconds);
    if (!_isDisplayed) show.SetResult(ShowResult{AdResult::Failed, "The ad did not appear"});
}

void MediationRewardingBridge::Initialize() {
    MediationFullScreenBridge::Initialize();
    // Keeps the reward of an earlier show from counting for this one.
    GetEvents().displayed.Add(*this, [this] { _isRewarded = false; });
    GetEvents().rewarded.Add(*this, [this] { _isRewarded = true; });
}

rt::Task<> MediationRewardingBridge::AwaitLateReward() {
    // The reward is read only after the wait: one that comes 300 ms into it still gives Completed,
    // while one at 700 ms is too late and the show ends as Canceled.
    co_await rt::Delay(500);
    if (_isRewarded) {
        EndShow(AdResult::Completed, "");
    } else {
        EndShow(AdResult::Canceled, "Canceled");
    }
}

}  // namespace Kolbrin
