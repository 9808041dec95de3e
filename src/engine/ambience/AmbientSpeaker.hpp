#pragma once

#include <vector>

#include "runtime/audio/Source.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane::Engine {

class ArmyEvents;
class Soldier;

/// The din of a fight: a loop that plays, from their midst, while enough of the player's soldiers are attacking.
class AmbientSpeaker : public rt::Component {
public:
    rt::Ref<rt::audio::Source> m_Audio;
    /// The seconds for which an attack keeps a soldier counted.
    float m_Timelife = 2;
    /// It plays while more soldiers than this are counted.
    int m_Trigger = 4;
    /// How far beyond the outermost soldiers it is heard.
    int m_Distance = 6;

    /// Follows an ally's attacks until it dies; an enemy is ignored.
    virtual void AddSoldier(Soldier& soldier, bool ally);

    bool IsTriggered() const { return std::ssize(m_SoldierInfos) > m_Trigger; }
    bool IsActive() const { return m_Audio->IsPlaying(); }

    void OnWake() override;
    void OnUpdate() override;

protected:
    AmbientSpeaker() = default;

    void onSoldierAttacked(Soldier& soldier);
    virtual void onSoldierDied(Soldier& soldier);

private:
    struct SoldierInfo {
        rt::Ref<Engine::Soldier> Soldier;
        float Timelife = 0;
    };

    void OnSFXChanged(bool value) { m_Audio->SetEnabled(value); }
    void UpdateInfo();
    void MoveAmidSoldiers();
    void SetActive(bool active);

    std::vector<SoldierInfo> m_SoldierInfos;
};

/// The speaker of one ambush. It counts its soldiers from the moment they appear, and goes when the last has fallen.
class AmbushAmbientSpeaker final : public AmbientSpeaker {
public:
    static AmbushAmbientSpeaker& Create();

    void AddSoldier(Soldier& soldier, bool ally) override;

private:
    void onSoldierDied(Soldier& soldier) override;

    std::vector<rt::Ref<Soldier>> m_Soldiers;
};

/// The speaker of the whole army.
class BattleAmbientSpeaker final : public AmbientSpeaker {
public:
    rt::Ref<ArmyEvents> m_LevelView;

    void OnWake() override;
};

}  // namespace Tolvane::Engine
