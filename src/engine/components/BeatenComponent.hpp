#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Carries out a knock-back: suspends the unit's role, flies it through the air and restores it on landing.
class BeatenComponent : public EntityComponent {
public:
    void Thrown(rt::Vec3 target, rt::Action callback = {});
    /// Returns a beaten role to idle. Refused while the unit is in the air.
    bool ResetToNonBeaten();

    virtual void AnimationIdle();
    void AnimationThrown();
    void SendAnimation(ActionAnimation animation) const;

    bool IsAlly() const;
    /// In a duel only this player's units choose their own animations.
    bool CanUpdate() const { return !isPvp || IsAlly(); }

    void OnWake() override;

private:
    void SuspendRoles() const;

    bool isPvp = false;
    bool isThrown = false;
};

}  // namespace Tolvane::Engine
