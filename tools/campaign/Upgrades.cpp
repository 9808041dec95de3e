/*
 * Simulates the shopping that a player would have done on the way to a level. For each level
 * passed it adds the coins earned, then keeps buying the wish with the most weight per coin until
 * the reserve would be touched. The purse is a running count within the function, while the skills
 * and the level are written to the game's managers. The second overload takes fixed skills out of
 * the wishes first and raises them separately.
 */
#include "campaign/Upgrades.hpp"

#include <algorithm>
#include <optional>

#include "campaign/Controls.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

using namespace Tolvane;

namespace campaign {
namespace {

constexpr int kCoinsPerSkillLevel = 500;
constexpr int kMatchesInReserve = 2;

struct Offer {
    Wish wish;
    int price;

    float GetAppeal() const { return wish.weight / static_cast<float>(price); }
};

// Ignores what the player can afford. The caller stops when the best offer is too dear, so the
// player saves up for it instead of buying something worse. Empty once each wish is locked or at
// its maximum.
std::optional<Offer> FindBestOffer(const Engine::ISkillManager& table, int level, std::span<const Wish> wishes) {
    const auto& owned = ServiceLocator::Resolve<UpgradeManager>().GetSkills();
    std::optional<Offer> best;
    for (const Wish& wish : wishes) {
        const Engine::Skill& skill = table.GetEntitySkill(wish.card)->Skills.at(wish.skill);
        const int reached = owned.contains(wish.card) ? owned.at(wish.card).at(wish.skill) : 0;
        if (!IsUnlocked(wish.card, level) || reached >= skill.Max) continue;
        // Each level already held adds 500: a skill with a base price of 300 costs 300, then 800,
        // then 1300.
        const Offer offer{wish, reached * kCoinsPerSkillLevel + skill.Price};
        // On equal appeal the earlier wish stays.
        if (!best || offer.GetAppeal() > best->GetAppeal()) best = offer;
    }
    return best;
}

}  // namespace

void BuyUpgrades(int level, std::span<const Wish> wishes) {
    auto& progress = ServiceLocator::Resolve<LevelStoreManager>();
    const Engine::DefaultSkillManager table;
    int coins = ServiceLocator::Resolve<StoreManager>().GetCoins();

    // A new player is taken straight to level 1, so the first upgrades come after it.
    for (int next = 2; next <= level; ++next) {
        // Two wins in three matches make one and a half matches for each win, hence one bonus
        // against 3 / 2 of the cost. Both amounts are read before the level moves on.
        coins += progress.GetBonusCoins(true) - progress.GetLevelCost() * 3 / 2;
        progress.Setlevel(next);
        while (const std::optional<Offer> offer = FindBestOffer(table, next, wishes)) {
            if (coins - offer->price < kMatchesInReserve * progress.GetLevelCost()) break;
            coins -= offer->price;
            ServiceLocator::Resolve<UpgradeManager>().UpgradeSkill(offer->wish.card, offer->wish.skill);
        }
    }
}

void BuyUpgrades(int level, std::vector<Wish> wishes, std::span<const SkillSetting> fixed) {
    std::erase_if(wishes, [fixed](const Wish& wish) {
        return std::ranges::any_of(fixed, [&wish](const SkillSetting& setting) {
            return setting.card == wish.card && setting.skill == wish.skill;
        });
    });
    // The fixed skills are no longer among the wishes, so this purchase leaves them alone and the
    // loop below can count their levels from zero.
    BuyUpgrades(level, wishes);
    for (const SkillSetting& setting : fixed) {
        for (int reached = 0; reached < setting.level; ++reached) {
            ServiceLocator::Resolve<UpgradeManager>().UpgradeSkill(setting.card, setting.skill);
        }
    }
}

}  // namespace campaign
