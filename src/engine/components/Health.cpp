/*
 * Counts damage up from zero against a maximum, so that healing lowers the count and the remaining
 * health is derived from the two. A blow first changes the count, then either runs the death calls
 * or refreshes the bar, and last floats a number and raises its signal. Once the count reaches the
 * maximum, further blows and healing are refused until the health begins anew. The update step
 * only times the bar, which hides two seconds after the last change that showed it.
 */
#include "engine/components/Health.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Updater.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/ui/DamageTextPool.hpp"
#include "engine/ui/HealthBar.hpp"
#include "engine/utils/Sounds.hpp"
#include "runtime/core/Clock.hpp"

namespace Tolvane::Engine {
namespace {

/// Blows that follow each other within this many seconds share one floating number.
constexpr double kMergeSeconds = 0.5;

}  // namespace

Health::Health(HealthBar& healthBar) : bar(healthBar) {}

void Health::OnWake() { Get<Updater>().OnBegin({*this, &Health::Begin}).OnUpdate({*this, &Health::ProgressHideBar}); }

void Health::Begin() {
    _takenDamage = 0;
    incapacitated_ = false;
    if (bar) bar->SetFaction(Get<FactionComponent>().GetFaction());
    HideBar();
}

void Health::TakeDamage(float damage) {
    if (incapacitated_) return;  // Several blows can land in the step that kills.
    if (IsAlive() && GetEntityManager()) GetEntityManager()->LevelManager->BlinkBlood();

    _takenDamage = std::max(0.0f, _takenDamage + damage);
    if (_takenDamage >= MaxHealth) {
        // Set before the callbacks, so that a blow dealt from inside them returns at the top and
        // death is handled once.
        incapacitated_ = true;
        _incapacitatedCallback();
        onIncapacitated();
        HideBar();
    } else {
        UpdateBar();
        ShowBar();
    }
    ShowTakenDame(damage);
    onTakeDame();
}

bool Health::GiveHealth(float health) {
    if (incapacitated_ || rt::NearlyEqual(_takenDamage, 0)) return false;
    // Surplus healing is lost: 50 given against 30 of damage leaves 0, not a reserve of 20.
    _takenDamage = std::max(0.0f, _takenDamage - health);
    UpdateBar();
    ShowBar();
    return true;
}

void Health::SoundBreak() {
    const int tenth = static_cast<int>(MaxHealth / 10);
    // With a maximum of 250 a tenth is 25, so 60 of damage gives label 2. A maximum below 10 makes
    // the tenth 0, which would divide by zero, and stays silent.
    const int label = tenth == 0 ? 0 : static_cast<int>(_takenDamage) / tenth;
    if (label <= _soundLabel) return;
    _soundLabel = label;
    PlaySoundAt(Audio::kBroken, GetNode());
}

void Health::ShowTakenDame(float amount) {
    DamageTextPool* pool = DamageTextPool::Instance();
    const auto* hasBody = Find<HasBody>();
    if (!pool || !hasBody || !Get<FactionComponent>().IsEnemy()) return;

    const double now = rt::GetClock().Elapsed();
    // A number goes back to the pool while it may still be added to, and another unit may have taken it since.
    const bool isStillOurs =
        _lastDameText && _lastDameText->IsActive() && pool->GetIssue(*_lastDameText) == _lastDameIssue;
    // The half second runs from the latest blow, not the first: blows at 0, 0.4 and 0.8 seconds
    // all add to one number.
    if (now - _lastShowDameText <= kMergeSeconds && isStillOurs) {
        _intLastDame += amount;
    } else {
        _lastDameText = pool->Instantiate(hasBody->Body->GetWorldPosition());
        if (_lastDameText) _lastDameIssue = pool->GetIssue(*_lastDameText);
        // The first blow is cut to a whole number, later ones are added in full: 7.6 shows 7, and
        // 2.5 more makes 9.5, shown as 9.
        _intLastDame = std::trunc(amount);
    }
    _lastShowDameText = now;
    if (_lastDameText) pool->Float(*_lastDameText, static_cast<int>(_intLastDame));
}

void Health::UpdateBar() const {
    if (bar) bar->SetProgress(MaxHealth > 0 ? std::min(1.0f, GetValue() / MaxHealth) : 0);
}

void Health::ShowBar() {
    showBar_ = true;
    _timeHideBarProgress = 0;
    if (bar) bar->GetNode().SetActive(true);
}

void Health::HideBar() {
    showBar_ = false;
    if (bar) bar->GetNode().SetActive(false);
}

void Health::ProgressHideBar(float delta) {
    if (!showBar_) return;
    _timeHideBarProgress += delta;
    if (_timeHideBarProgress >= TimeToHideBar) HideBar();
}

}  // namespace Tolvane::Engine
