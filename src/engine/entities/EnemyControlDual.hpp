#pragma once

#include "engine/entities/EnemyControl.hpp"

namespace Tolvane::Engine {

/// The commander of a side that plays as the player does: it mines, trains, and weighs its army against the other.
class EnemyControlDual final : public EnemyControl {
public:
    /// How long after the start of the match `CanAttack` comes true.
    float waitToAttackInSeconds = 15;

    bool CanAttack() const { return counterWaitToStartAttack > waitToAttackInSeconds; }
    bool IsStatueWeekerForDefense() const;
    bool IsStrongerForAttack() const;
    bool IsWeekerForDefense() const;
    bool IsWeakerForRetreat() const;

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;
    void OnStart() override;

private:
    void Init();
    void WarmUp(float delta);

    void CheckToCreateEnemy(const rt::TreeTask& task);
    void FillLowLevelDraw();
    void FillHighLevelDraw();
    void TrainDrawnKind();
    void TryMiner();
    void CreateReinforcements(const rt::TreeTask& task);

    bool _isHadReinforcement = false;
    std::vector<int> Reinforcements;
    /// The kinds that the next unit is drawn from; one that is listed more often is likelier.
    std::vector<int> lotery;

    bool enemy_die_half = false;
    bool enemy_delay_retreat = false;
    float strongerForAttack = 0;
    float weakerForRetreat = 0;
    float weakerForDefense = 0;
    float StatueWeakerForDefense = 0;
    float counterWaitToStartAttack = 0;
};

}  // namespace Tolvane::Engine
