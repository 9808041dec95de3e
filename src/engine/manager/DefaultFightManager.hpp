#pragma once

#include <memory>
#include <vector>

#include "engine/Enums.hpp"
#include "engine/manager/IFightManager.hpp"
#include "engine/utils/AddressTable.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

/// Keeps the pairs of one soldier state. Those that drift apart or lose a member are dropped once per step.
class DefaultFightManager final : public IFightManager {
public:
    explicit DefaultFightManager(SoldierState fightState) : FightState(fightState) {}

    void AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) override;
    void RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) override;
    int GetNumOfDealer(const DamageReceiver& receiver) const override;
    void ProcessFighting() override;

private:
    struct Match {
        const DamageReceiver* key;  // Still names the entry when the receiver is gone.
        rt::Ref<DamageReceiver> receiver;
        std::vector<rt::Ref<DamageDealer>> dealers;
    };

    Match* FindMatch(const DamageReceiver& receiver) const;
    void Prune(Match& match);

    SoldierState FightState;
    /// In the order in which they began. A match stays in place while dealers' callbacks add others.
    std::vector<std::unique_ptr<Match>> matches;
    /// Each receiver's match, by its address.
    AddressTable<DamageReceiver, Match> byReceiver_;
};

}  // namespace Tolvane::Engine
