#pragma once

#include "runtime/audio/Source.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane::Engine {

class ArmyEvents;

/// The sound of the charge: a loop that starts with the player's attack order and fades out at any other.
class ChargeSpeaker final : public rt::Component {
public:
    rt::Ref<ArmyEvents> m_LevelView;
    /// Its volume when this wakes is the full one.
    rt::Ref<rt::audio::Source> m_Audio;
    /// The seconds of a whole fade.
    float m_Delay = 2;

    float GetVolumeTowards() const { return m_VolumeTowards; }
    void SetVolumeTowards(float volume) { VolumeInterpolation(volume, m_Delay); }
    /// Fades at the pace at which the full volume would go in `delay` seconds.
    void VolumeInterpolation(float towards, float delay);

    void OnWake() override;
    void OnUpdate() override;

private:
    void OnAttack();
    void FadeOut() { SetVolumeTowards(0); }

    float m_Volume = 0;
    float m_VolumeTowards = 0;
    /// Volume per second.
    float m_Damping = 0;
};

}  // namespace Tolvane::Engine
