#pragma once

#include "foundation/services/Service.hpp"
#include "foundation/storage/SavedRecord.hpp"

namespace Tolvane {

class DataManager;

/// The help that a defeat granted for the next match, saved as "bonus_manager".
class BonusManager final : public Service {
public:
    static constexpr RegisterService kService{"BonusManager"};

    explicit BonusManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    /// Added to the base damage of every shot.
    int GetBonusDamage() const { return data->BonusDamage; }
    void SetBonusDamage(int damage) { data.Change(&Data::BonusDamage, damage); }

    // Units sent in when the player's statue is badly damaged.
    int GetBonusGiant() const { return data->BonusGiant; }
    void SetBonusGiant(int count) { data.Change(&Data::BonusGiant, count); }
    int GetBonusHealer() const { return data->BonusHealer; }
    void SetBonusHealer(int count) { data.Change(&Data::BonusHealer, count); }
    int GetBonusSwordman() const { return data->BonusSwordman; }
    void SetBonusSwordman(int count) { data.Change(&Data::BonusSwordman, count); }

    // Units added when the match starts.
    int GetBonusSpearman() const { return data->BonusSpearman; }
    void SetBonusSpearman(int count) { data.Change(&Data::BonusSpearman, count); }
    int GetBonusMiner() const { return data->BonusMiner; }
    void SetBonusMiner(int count);

private:
    struct Data {
        int BonusDamage = 0;
        int BonusGiant = 0;
        int BonusHealer = 0;
        int BonusSwordman = 0;
        int BonusSpearman = 0;
        int BonusMiner = 0;

        void Describe(rt::JsonFields& fields);
    };

    InitializationTask initializationTask;
    SavedRecord<Data> data;
};

}  // namespace Tolvane
