/*
 * Shows or hides the way to the hourly gift and makes its box bounce while a gift is ready.
 * Starting records the box's resting place and begins a loop that asks the service once a second,
 * then turns the reminder and the bounce on or off together. Both the bounce and its stop work
 * from that resting place.
 */
#include "menus/gifts/HourlyGiftButton.hpp"

#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/ui/Image.hpp"

namespace Tolvane {

void HourlyGiftButton::OnStart() {
    // A track without gifts offers nothing, so there is no way to it.
    if (ServiceLocator::Resolve<HourlyDataManager>().GetRewardInfos().empty()) {
        GetNode().SetActive(false);
        return;
    }
    originBoxImagePosition = boxImage->position;
    started_ = true;
    CheckEverySecond();
}

void HourlyGiftButton::OnEnable() {
    // An enabling that comes before OnStart is passed over: the resting place isn't known yet, and
    // OnStart begins the loop itself.
    if (started_) CheckEverySecond();
}

rt::Routine HourlyGiftButton::CheckEverySecond() {
    while (true) {
        auto& hourly = ServiceLocator::Resolve<HourlyDataManager>();
        hourly.GetDataFromSaved();
        const bool isReady = hourly.HasReadyReward();
        reminderIcon->GetNode().SetActive(isReady);
        if (isReady) {
            StartBounce();
        } else {
            StopBounce();
        }
        co_await rt::Wait(1);
    }
}

void HourlyGiftButton::StartBounce() {
    // The loop calls this every second but one round lasts 3, so starting afresh each time would
    // never get past the opening pause of 2.
    if (moveSequence.IsPlaying()) return;
    rt::Node& box = *boxImage;
    const auto to = [&box, rest = originBoxImagePosition](float rise, float seconds) {
        return rt::tween::Move(box, rest + rt::Vec3{0, rise, 0}, seconds);
    };
    moveSequence = rt::Sequence(*this)
                       .Pause(2)
                       .Then(to(10, 0.2f))
                       .Pause(0.1f)
                       .Then(to(0, 0.2f))
                       .Then(to(5, 0.15f))
                       .Then(to(0, 0.15f))
                       .Then(to(2, 0.1f))
                       .Then(to(0, 0.1f))
                       .Looped(rt::Tween::kForever);
}

void HourlyGiftButton::StopBounce() {
    moveSequence.Kill();
    moveSequence = {};
    // A killed tween can leave the box in mid-hop.
    if (boxImage) boxImage->position = originBoxImagePosition;
}

}  // namespace Tolvane
