/*
 * Keeps a short-lived count of the soldiers that have lately attacked and plays a looped sound
 * from among them while the count is high enough. Soldiers' signals add, refresh and remove
 * entries, and each frame ages the entries, places the source and then starts or stops it. The
 * ambush speaker also keeps its own list of soldiers, which decides when its node is destroyed.
 */
#include "engine/ambience/AmbientSpeaker.hpp"

#include <algorithm>
#include <optional>

#include "engine/ArmyEvents.hpp"
#include "engine/ambience/SpeakerTemplates.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

void AmbientSpeaker::OnWake() {
    ServiceLocator::Resolve<AudioManager>().EventSFXChanged.Add(*this, &AmbientSpeaker::OnSFXChanged);
}

void AmbientSpeaker::AddSoldier(Soldier& soldier, bool ally) {
    if (!ally) return;
    soldier.EventShootBegan.Add(*this, [this, &soldier] { onSoldierAttacked(soldier); });
    soldier.onDie.Add(*this, [this, &soldier](EntityType) { onSoldierDied(soldier); });
}

// A soldier has at most one entry. A repeated attack only resets its time, so one fast attacker
// cannot reach the trigger alone.
void AmbientSpeaker::onSoldierAttacked(Soldier& soldier) {
    for (SoldierInfo& info : m_SoldierInfos) {
        if (info.Soldier != &soldier) continue;
        info.Timelife = m_Timelife;
        return;
    }
    m_SoldierInfos.push_back({soldier, m_Timelife});
}

void AmbientSpeaker::onSoldierDied(Soldier& soldier) {
    std::erase_if(m_SoldierInfos, [&soldier](const SoldierInfo& info) { return info.Soldier == &soldier; });
}

// Ageing comes first, so that the position and the trigger see only entries that still count. With
// m_Trigger at 4, five soldiers are needed.
void AmbientSpeaker::OnUpdate() {
    UpdateInfo();
    if (IsTriggered()) MoveAmidSoldiers();
    SetActive(IsTriggered());
}

void AmbientSpeaker::UpdateInfo() {
    for (SoldierInfo& info : m_SoldierInfos) info.Timelife -= rt::GetClock().Delta();
    std::erase_if(m_SoldierInfos, [](const SoldierInfo& info) { return info.Timelife <= 0; });
}

void AmbientSpeaker::MoveAmidSoldiers() {
    std::optional<rt::Vec3> left;
    std::optional<rt::Vec3> right;
    for (const SoldierInfo& info : m_SoldierInfos) {
        if (!info.Soldier) continue;
        // The listener is the camera, so what counts is where the soldiers are drawn.
        const rt::Vec3 position = RotationPosition::CartesianToIsometric(info.Soldier->GetNode().GetWorldPosition());
        if (!left || position.x < left->x) left = position;
        if (!right || position.x > right->x) right = position;
    }
    if (!left) return;
    GetNode().SetWorldPosition((*left + *right) * 0.5f);
    // Only the leftmost and rightmost soldiers matter. With those at x 2 and 10 and m_Distance 16,
    // the source sits at 6 and reaches 4 + 16 = 20, which is 16 past either one.
    m_Audio->maxDistance = (right->x - left->x) * 0.5f + static_cast<float>(m_Distance);
}

void AmbientSpeaker::SetActive(bool active) {
    if (!active) {
        m_Audio->Stop();
    } else if (!IsActive() && ServiceLocator::Resolve<AudioManager>().IsSoundEnabled()) {
        m_Audio->Play();
    }
}

AmbushAmbientSpeaker& AmbushAmbientSpeaker::Create() {
    return rt::Instantiate<AmbushAmbientSpeaker>(rt::LoadTemplate(kAmbushSpeakerTemplate));
}

void AmbushAmbientSpeaker::AddSoldier(Soldier& soldier, bool ally) {
    // Counts the soldier before its first attack; without one, the entry lapses after m_Timelife.
    onSoldierAttacked(soldier);
    m_Soldiers.emplace_back(soldier);
    AmbientSpeaker::AddSoldier(soldier, ally);
}

// The base class's death handler gets here through the virtual call.
void AmbushAmbientSpeaker::onSoldierDied(Soldier& soldier) {
    AmbientSpeaker::onSoldierDied(soldier);
    std::erase(m_Soldiers, &soldier);
    if (m_Soldiers.empty()) GetNode().Destroy();
}

void BattleAmbientSpeaker::OnWake() { m_LevelView->EventSoldierSpawned.Add(*this, &BattleAmbientSpeaker::AddSoldier); }

}  // namespace Tolvane::Engine
