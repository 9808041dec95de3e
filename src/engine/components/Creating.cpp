/*
 * Trains a queue of units of one type, one after another, and mirrors its progress on an optional
 * button. Initalize must supply the done callback before a unit finishes or the queue is emptied.
 * StartCreate opens the queue, the Updater drives the clock, and each finished unit is reported
 * through done_.
 */
#include "engine/components/Creating.hpp"

#include "analytics/events/Track.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IEntityManager.hpp"

namespace Tolvane::Engine {
namespace {

constexpr const char* kTrainedClass = Track::Result::Play::ClassResult::BuyDone;

}  // namespace

void Creating::OnWake() { Get<Updater>().OnUpdate({*this, &Creating::WaitBeforeCreate}); }

void Creating::Initalize(FactionType faction, EntityType type, ITrainingDisplay* button, DoneCallback done) {
    faction_ = faction;
    type_ = type;
    button_ = button;
    done_ = std::move(done);
}

void Creating::StartCreate(float seconds, int total) {
    BaseSeconds = seconds;
    Total = total;
    creating_ = true;
    // The queue starts paused: WaitBeforeCreate counts no time until this flag is cleared.
    paused_ = true;
    elapsed_ = 0;
    if (button_) button_->ShowTraining(true);
    ShowTimeLeft(1);
    UpdateTotalText();
}

void Creating::StopCreate() {
    creating_ = false;
    if (button_) button_->ShowTraining(false);
}

void Creating::AddWaitMore(int more) {
    Total += more;
    UpdateTotalText();
}

void Creating::RemoveWait(int less) {
    Total -= less;
    if (Total > 0) {
        UpdateTotalText();
        return;
    }
    StopCreate();
    // Emptying the queue by removal also calls done_, but with the last argument true, where a
    // finished unit passes false.
    done_(faction_, type_, kTrainedClass, true, true);
}

IControlManager& Creating::GetControlManager() const {
    return GetEntityManager()->ControlOf(IsAlly ? FactionType::kAlly : FactionType::kEnemy);
}

void Creating::WaitBeforeCreate(float delta) {
    if (!creating_ || paused_) return;
    elapsed_ += delta;
    // Asked for in every tick, so a changed duration applies to the unit under way. With 10
    // seconds and 4 elapsed, the button shows a share of 0.6.
    const float seconds = GetFinalSeconds();
    if (elapsed_ > seconds) {
        FinishUnit();
    } else {
        ShowTimeLeft((seconds - elapsed_) / seconds);
    }
}

void Creating::FinishUnit() {
    // The training booster is filed under the miner, whatever is being trained.
    if (!GetControlManager().IsBoosterEnable(EntityType::kMiner, IDBooster::kSpeedTraining)) Reduce.reset();

    elapsed_ = 0;
    // With Total at 2, this unit leaves 1 and the clock starts over; the next leaves 0 and closes
    // the queue.
    const bool last = --Total <= 0;
    if (last) {
        StopCreate();
    } else {
        UpdateTotalText();
        ShowTimeLeft(1);
    }
    // Called after StopCreate, so a callback that starts a new queue does not have it closed
    // again.
    done_(faction_, type_, kTrainedClass, last, false);
}

void Creating::UpdateTotalText() const {
    if (button_) button_->SetWaitingCount(Total);
}

void Creating::ShowTimeLeft(float share) const {
    if (button_) button_->SetTimeLeft(share);
}

}  // namespace Tolvane::Engine
