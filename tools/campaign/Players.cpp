/*
 * Holds the scripted players that fight a match through `Controls`. The rush player gives the same
 * two commands at every call. The steady player thinks at intervals: it surveys the field, picks a
 * unit to train, then picks an order, and may spend its one booster. Its habits are drawn once in
 * the constructor, so a seed fixes them for the whole match, and `Play` carries over only the time
 * of the next thought and the unused booster.
 */
#include "campaign/Players.hpp"

#include <algorithm>
#include <map>

#include "campaign/Controls.hpp"

using namespace Tolvane;

namespace campaign {
namespace {

using enum EntityType;
using enum ControlCommand;

class RushPlayer final : public Player {
public:
    // Card, skill and weight. `BuyUpgrades` ranks a wish by weight over price, so a skill of
    // weight 3 still beats one of weight 0.3 until it costs ten times as much.
    std::vector<Wish> GetWishes() const override {
        return {{kSword, 0, 3}, {kSword, 1, 3}, {kSword, 2, 0.3f}, {kMiner, 0, 2},
                {kMiner, 1, 1}, {kMiner, 2, 1}, {kStatue, 1, 3}};
    }

    void Play(Controls& controls, float /*seconds*/) override {
        controls.GiveOrder(kAttack);
        controls.Train(kSword);
    }
};

/// Mines, mixes its army, attacks when it is ahead and falls back when it is behind.
class SteadyPlayer final : public Player {
public:
    // Members are initialised in the order of their declaration, and four of them draw from
    // `chance`. Moving those fields around would give a seed other habits.
    SteadyPlayer(const MatchPlan& plan, rt::Random chance)
        : without_(plan.without),
          booster_(plan.booster),
          thinkingSeconds_(chance.Between(0.7f, 2.2f)),
          wantedMiners_(chance.Below(5, 9)),
          leadToAttack_(chance.Between(1.3f, 2)),
          shareToFallBack_(chance.Between(0.6f, 0.9f)) {
        // All shares are drawn before the excluded kind is erased, so a seed keeps the same habits
        // for the other kinds with or without the exclusion.
        for (auto& [type, share] : mix_) share *= chance.Between(0.5f, 1.5f);
        if (without_) mix_.erase(*without_);
        // Miners are not in `mix_`, so leaving them out needs this separate step.
        if (without_ == kMiner) wantedMiners_ = 0;
    }

    std::vector<Wish> GetWishes() const override {
        std::vector<Wish> wishes{{kStatue, 0, 0.4f}, {kStatue, 1, 1.5f}, {kStatue, 2, 0.3f}, {kMiner, 0, 1.2f},
                                 {kMiner, 1, 0.7f},  {kMiner, 2, 0.7f},  {kMiner, 3, 0.15f}, {kSword, 0, 1},
                                 {kSword, 1, 1},     {kSword, 2, 0.2f},  {kArcher, 0, 1.2f}, {kArcher, 1, 0.15f},
                                 {kSpear, 0, 1.2f},  {kSpear, 1, 0.8f},  {kSpear, 2, 1.2f},  {kSpear, 3, 0.15f},
                                 {kWizard, 0, 1},    {kWizard, 1, 1},    {kGiant, 0, 1.1f},  {kGiant, 1, 1.1f}};
        std::erase_if(wishes, [this](const Wish& wish) { return wish.card == without_; });
        return wishes;
    }

    void Play(Controls& controls, float seconds) override {
        if (seconds < nextThought_) return;
        nextThought_ = seconds + thinkingSeconds_;

        const Survey survey = controls.Look();
        if (controls.CountWaiting() < kLongestQueue) controls.Train(ChooseUnit(controls, survey));
        controls.GiveOrder(ChooseOrder(controls, survey, seconds));
        // The exchange empties `booster_` as it is used, which makes this the only use in the
        // match.
        if (booster_ && IsTimeForBooster(survey, seconds)) controls.UseBooster(*std::exchange(booster_, {}));
    }

private:
    static constexpr int kLongestQueue = 2;
    /// A miner digs up his price only if this much is left.
    static constexpr int kGoldWorthMining = 2500;
    /// The smallest army that is worth sending, in gold.
    static constexpr float kSmallestRaid = 1200;
    /// By then the player attacks without any lead, and a little later whatever the odds.
    static constexpr float kPatienceSeconds = 420;

    EntityType ChooseUnit(const Controls& controls, const Survey& survey) const {
        const bool inDanger = survey.invaded && survey.ownStrength < survey.enemyStrength;
        const int miners = controls.Count(kMiner);
        // From the fifth miner on, the army has to keep up.
        const bool isGuarded = miners < 4 || survey.ownStrength >= 0.5f * survey.enemyStrength;
        const bool needsMiner = miners < wantedMiners_ && survey.goldInOwnMines > kGoldWorthMining;
        // The first two miners are trained even in danger. The third and fourth need only the
        // absence of danger, and later ones also need an army of at least half the enemy's
        // strength.
        if (needsMiner && (miners < 2 || (isGuarded && !inDanger))) return kMiner;

        // The kind that would be least over its share. In danger there is no time to save up.
        const bool canWait = !inDanger && survey.goldInOwnMines > 0;
        // The fallback if no kind passes the checks below, even if it is too dear at the moment.
        // `mix_` starts with five kinds and loses at most one, so it has a first entry.
        EntityType choice = mix_.begin()->first;
        float least = std::numeric_limits<float>::infinity();
        for (const auto& [type, share] : mix_) {
            const int cost = controls.GetCost(type);
            if (!controls.Offers(type) || (!canWait && cost > controls.GetGold())) continue;
            // The gold tied up in a kind, relative to its share. The extra half lets cost and
            // share decide while there are none yet. With one unit at cost 300 and share 3 this
            // gives 1.5 * 300 / 3 = 150; with none at cost 100 and share 2 it gives 0.5 * 100 / 2
            // = 25, so the second kind is chosen.
            const float fullness = (static_cast<float>(controls.Count(type)) + 0.5f) * static_cast<float>(cost) / share;
            if (fullness < least) {
                least = fullness;
                choice = type;
            }
        }
        return choice;
    }

    ControlCommand ChooseOrder(const Controls& controls, const Survey& survey, float seconds) const {
        // Falls from 1 at the start to 0 at 420 seconds and to -0.5 at 630 seconds, where the
        // player attacks regardless.
        const float patience = 1 - seconds / kPatienceSeconds;
        if (controls.GetMode() == LevelMode::kDefense) return kDefense;

        if (controls.GetOrder() == kAttack) {
            const bool isNearlyDone = survey.enemyStatue && *survey.enemyStatue < 0.1f;
            const bool isBehind = survey.ownStrength < shareToFallBack_ * survey.enemyStrength;
            // An attack is called off when the army is too weak, but not when the enemy statue is
            // below a tenth of its health or patience has run out.
            return isBehind && !isNearlyDone && patience > -0.5f ? kDefense : kAttack;
        }
        // Both demands shrink with patience. With `leadToAttack_` at 1.6, the player wants 1.6
        // times the enemy's strength at the start, but 1.3 times at 210 seconds, when the smallest
        // raid is down from 1200 to 600. At the start the lead needed is well above the share that
        // triggers a retreat, which keeps the order from flipping back and forth.
        const float lead = 1 + (leadToAttack_ - 1) * patience;
        const bool isAhead = survey.ownStrength >= std::max(lead * survey.enemyStrength, kSmallestRaid * patience);
        return isAhead || controls.IsFull() || patience <= -0.5f ? kAttack : kDefense;
    }

    bool IsTimeForBooster(const Survey& survey, float seconds) const {
        // The caller has to check that `booster_` holds a value before it comes here.
        switch (*booster_) {
            case BoosterType::kMinerHarder:
            case BoosterType::kTraining:
                return seconds > 30;
            case BoosterType::kStatueTurret:
                return survey.ownStatue < 0.95f;
            default:
                return survey.inContact;
        }
    }

    std::optional<EntityType> without_;
    std::optional<BoosterType> booster_;
    float thinkingSeconds_;
    int wantedMiners_;
    float leadToAttack_;
    float shareToFallBack_;
    /// How the army's gold is shared.
    std::map<EntityType, float> mix_{{kSword, 2}, {kArcher, 2}, {kSpear, 3}, {kWizard, 2}, {kGiant, 3}};
    float nextThought_ = 0;
};

}  // namespace

std::unique_ptr<Player> MakePlayer(const MatchPlan& plan, rt::Random chance) {
    switch (plan.style) {
        case Style::kRush:
            return std::make_unique<RushPlayer>();
        case Style::kSteady:
            return std::make_unique<SteadyPlayer>(plan, chance);
        case Style::kIdle:
            break;
    }
    // The idle style ends up here, with the base class that neither buys nor plays.
    return std::make_unique<Player>();
}

}  // namespace campaign
