/*
 * Plays the charge loop on an attack order and fades it towards silence on a defense or retreat
 * order. Orders only set a target and a rate, and the frame update moves the volume. At zero the
 * loop is stopped, so the next attack starts it afresh.
 */
#include "engine/ambience/ChargeSpeaker.hpp"

#include <algorithm>

#include "engine/ArmyEvents.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Clock.hpp"

namespace Tolvane::Engine {

void ChargeSpeaker::OnWake() {
    // Both references must be set before this wakes.
    m_Volume = m_Audio->volume;
    m_LevelView->EventAttack.Add(*this, &ChargeSpeaker::OnAttack);
    m_LevelView->EventDefense.Add(*this, &ChargeSpeaker::FadeOut);
    m_LevelView->EventRetreat.Add(*this, &ChargeSpeaker::FadeOut);
}

void ChargeSpeaker::VolumeInterpolation(float towards, float delay) {
    m_VolumeTowards = towards;
    // The rate comes from the full volume, not the current one: 0.7 over 2 seconds gives 0.35 per
    // second, so a fade from half volume takes 1 second.
    m_Damping = delay > 0 ? m_Volume / delay : 0;
    if (delay <= 0) m_Audio->volume = towards;
}

void ChargeSpeaker::OnAttack() {
    if (m_Audio->IsPlaying()) {
        SetVolumeTowards(m_Volume);
    } else if (ServiceLocator::Resolve<AudioManager>().IsSoundEnabled()) {
        m_VolumeTowards = m_Volume;
        m_Audio->volume = m_Volume;
        m_Audio->Play();
    }
}

void ChargeSpeaker::OnUpdate() {
    const float step = m_Damping * rt::GetClock().Delta();
    float& volume = m_Audio->volume;
    volume = std::clamp(m_VolumeTowards, volume - step, volume + step);
    if (volume <= 0) m_Audio->Stop();
}

}  // namespace Tolvane::Engine
