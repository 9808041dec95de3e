#pragma once

#include "engine/entities/EnemyControl.hpp"

namespace Tolvane::Engine {

/// The commander of a defense level: it has no gold and no statue, only a number of waves to send.
class EnemyControlDefense final : public EnemyControl {
public:
    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;

private:
    void Init();
    void CountDownToAttack(float delta);
    void SendWave();

    bool CurrentSoldierEmpty() const;
    bool HadMoreCounterAttack() const { return numAttack > 0; }
    void CreateNextAttackSoldier(const rt::TreeTask& task);
    void CounterAttack(const rt::TreeTask& task);
    void EndGame(const rt::TreeTask& task);

    /// The waves still to come.
    int numAttack = 0;
    float attack_delay = 0;
    float attackTimeProgress = 0;
    bool isInAttackTime = false;
    bool be_attacking = false;
    bool endgame = false;
};

}  // namespace Tolvane::Engine
