/*
 * Runs one countdown for a batch of bonus units and shows it on a radial image. The updater calls
 * `WaitBeforeCreate` with each time step, which does nothing until `StartCreate` arms it.
 * `Initalize` has to come first, since it stores the callback that the end of the countdown calls
 * with the whole batch.
 */
#include "engine/components/CreatingBonus.hpp"

#include "engine/components/Updater.hpp"
#include "engine/entities/Markers.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Image.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane::Engine {

// The updater goes on before the timer, whose `OnWake` looks it up.
CreatingBonus& CreatingBonus::AddTo(rt::Node& node) {
    node.Add<CreatorBonus>();
    node.Add<Updater>();
    return node.Add<CreatingBonus>();
}

void CreatingBonus::OnWake() { Get<Updater>().OnUpdate({*this, &CreatingBonus::WaitBeforeCreate}); }

void CreatingBonus::Initalize(FactionType faction, EntityType type, DoneCallback done) {
    faction_ = faction;
    type_ = type;
    done_ = std::move(done);
    creating_ = false;
    if (giantIcon) giantIcon->SetActive(type == EntityType::kGiant);
    if (soldierIcon) soldierIcon->SetActive(type != EntityType::kGiant);
}

void CreatingBonus::StartCreate(float seconds, int total) {
    Seconds = seconds;
    Total = total;
    creating_ = true;
    elapsed_ = 0;
    GetNode().SetActive(true);
    if (radial) {
        radial->GetNode().SetActive(true);
        radial->fillAmount = 1;
    }
    if (totalText) totalText->SetText(rt::Readable("{0}", Total));
}

void CreatingBonus::StopCreate() {
    creating_ = false;
    if (radial) radial->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void CreatingBonus::WaitBeforeCreate(float delta) {
    if (!creating_) return;
    elapsed_ += delta;
    if (elapsed_ <= Seconds) {
        // The ring empties: with `Seconds` 4 and 1 second elapsed, it is filled to 0.75.
        if (radial) radial->fillAmount = (Seconds - elapsed_) / Seconds;
        return;
    }
    elapsed_ = 0;
    // The timer is stopped before the callback runs, so a `StartCreate` from inside it is not
    // undone here.
    StopCreate();
    done_(faction_, type_, Total);
}

}  // namespace Tolvane::Engine
