/*
 * Gathers what soldiers do in a match and prints it as text. Census keeps one Life per counted
 * soldier: spawn events add them, strike events credit blows and remember the last striker, and
 * Watch shares out the time of each frame and notices deaths. Close then works out lifetimes and
 * deaths from these records on a copy of the running sums. Lives from several matches can be added
 * together before DescribeLives turns them into shares and averages.
 */
#include "campaign/Lives.hpp"

#include <fmt/format.h>

#include "battle/level/LevelView.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/strategy/provider/CreatorConfig.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/text/EnumNames.hpp"

using namespace Tolvane;
using namespace Tolvane::Engine;

namespace campaign {
namespace {

// Indexed by the value of Killer, so the names must stay in the order of that enum.
constexpr std::array<const char*, kKillers> kKillerNames{"Sword",  "Spear",  "Giant",  "Minion", "Boss",
                                                         "Legend", "arrows", "spells", "others"};

}  // namespace

// Adds field by field, so a new member of KindLives has to be added here too, or it would be
// missing from summed matches without any error.
KindLives& KindLives::operator+=(const KindLives& other) {
    units += other.units;
    died += other.died;
    lived += other.lived;
    walking += other.walking;
    approaching += other.approaching;
    fighting += other.fighting;
    thrown += other.thrown;
    standing += other.standing;
    dead += other.dead;
    blows += other.blows;
    damage += other.damage;
    statueDamage += other.statueDamage;
    gold += other.gold;
    for (std::size_t killer = 0; killer < kKillers; ++killer) killers[killer] += other.killers[killer];
    return *this;
}

// The purse is kept as gold times seconds, so plain addition keeps the average right. A match with
// 60000 over 600 s and one with 120000 over 600 s give 180000 over 1200 s, an average of 150.
Lives& Lives::operator+=(const Lives& other) {
    for (std::size_t side = 0; side < sides.size(); ++side) {
        for (std::size_t kind = 0; kind < kKindsCounted; ++kind) sides[side][kind] += other.sides[side][kind];
        for (std::size_t order = 0; order < orders[side].size(); ++order)
            orders[side][order] += other.orders[side][order];
        purse[side] += other.purse[side];
    }
    return *this;
}

// Has to be built once the statues are in place but before the first soldiers spawn: the statues
// are looked up here once, and a soldier who spawned earlier gets no Life.
Census::Census(LevelView& level) : level_(level) {
    level.EventSoldierSpawned.Add(*this, &Census::Enlist);
    // Blows at the statues count as much as those at soldiers. A level without an enemy statue has none to strike.
    for (const rt::Ref<Statue>& statue : {level.AllyStatue, level.EnemyStatue}) {
        if (!statue) continue;
        statue->Get<DamageReceiver>().onStruck.Add(
            *this, [this](Entity& dealer, float damage) { CountBlow(dealer, damage, true); });
    }
}

void Census::Enlist(Soldier& soldier, bool isAlly) {
    const auto kind = static_cast<std::size_t>(soldier.Type);
    // The tables have kKindsCounted slots a side, so a type beyond them is left out before
    // anything is indexed by it.
    if (kind >= kKindsCounted) return;
    // The birth time is that of the last Watch, since seconds_ moves on only there.
    all_.push_back({.soldier = soldier, .side = isAlly ? 0u : 1u, .kind = kind, .born = seconds_});
    KindLives& lives = Of(all_.back());
    ++lives.units;
    if (const IEntityCreator* creator = level_.GetCreatorConfig().GetEntityCreator(soldier.Type)) {
        lives.gold += static_cast<float>(creator->Cost);
    }
    // The handler keeps an index and not a pointer, because all_ may move its elements as it
    // grows. Nothing is removed from all_ or reordered, so the index stays right for the whole
    // match.
    soldier.Get<DamageReceiver>().onStruck.Add(*this, [this, victim = all_.size() - 1](Entity& dealer, float damage) {
        // Each blow overwrites the one before, so at death this names the last striker. A soldier
        // who dies without having been struck stays under kOther.
        all_[victim].lastStruckBy = KillerOf(dealer);
        CountBlow(dealer, damage, false);
    });
}

// Arrows and spells are told by their class, whoever sent them, and soldiers by their type. A
// soldier whose type is not in the table falls under kOther, as does a dealer that is none of
// these.
Killer Census::KillerOf(Entity& dealer) {
    if (dynamic_cast<Arrow*>(&dealer)) return Killer::kArrow;
    if (dynamic_cast<Magic*>(&dealer)) return Killer::kSpell;
    if (!dynamic_cast<Soldier*>(&dealer)) return Killer::kOther;
    using enum EntityType;
    constexpr std::array<std::pair<EntityType, Killer>, 6> kStrikers{{{kSword, Killer::kSword},
                                                                      {kSpear, Killer::kSpear},
                                                                      {kGiant, Killer::kGiant},
                                                                      {kMinion, Killer::kMinion},
                                                                      {kBoss, Killer::kBoss},
                                                                      {kSpearLegend, Killer::kSpearLegend}}};
    for (const auto& [type, killer] : kStrikers) {
        if (dealer.Type == type) return killer;
    }
    return Killer::kOther;
}

// Credits the blow to the dealer's own record. A dealer without one, such as an arrow or a soldier
// of an uncounted kind, is passed over silently. Lives already marked dead are skipped, so a blow
// is not added to a closed life.
void Census::CountBlow(Entity& dealer, float damage, bool atStatue) {
    for (const Life& life : all_) {
        if (life.died < 0 && life.soldier.Get() == &dealer) {
            KindLives& lives = Of(life);
            ++lives.blows;
            lives.damage += damage;
            if (atStatue) lives.statueDamage += damage;
            return;
        }
    }
}

// Adds one fixed frame length per call, whatever the difference in seconds, so a skipped or
// doubled call would make the sums drift from the match time.
void Census::Watch(float seconds) {
    constexpr float kStep = rt::Runtime::kFrameSeconds;
    seconds_ = seconds;
    for (const FactionType side : {FactionType::kAlly, FactionType::kEnemy}) {
        const auto order = static_cast<std::size_t>(level_.entityManager->ControlOf(side).Command);
        const std::size_t index = side == FactionType::kAlly ? 0 : 1;
        lives_.orders.at(index).at(order) += kStep;
        // Holding 200 gold for 3 seconds adds 600. Dividing by the seconds under all orders gives
        // the average back.
        lives_.purse.at(index) += kStep * static_cast<float>(level_.entityManager->GoldManager->GoldOf(side));
    }
    for (Life& life : all_) {
        // A death is recorded once: from the next call on the life is skipped, so its killer is
        // not counted again.
        if (life.died >= 0) continue;
        if (!IsLiving(life.soldier)) {
            life.died = seconds;
            ++Of(life).killers.at(static_cast<std::size_t>(life.lastStruckBy));
            continue;
        }
        const Soldier& soldier = *life.soldier;
        const SoldierState state = soldier.Get<Soldiering>().State;
        const auto* engagement = soldier.Find<Engagement>();
        KindLives& lives = Of(life);
        // The order of these tests decides where a frame goes when several hold: a soldier thrown
        // in the middle of a fight counts as thrown. Exactly one branch takes each frame, which is
        // why the five times add up to about the time lived.
        if (state == SoldierState::kBeaten || soldier.Get<Move>().IsThrown()) {
            lives.thrown += kStep;
        } else if (state == SoldierState::kFight || (engagement && engagement->IsEngaged())) {
            lives.fighting += kStep;
        } else if (state == SoldierState::kPrepair) {
            lives.approaching += kStep;
        } else if (!soldier.IsStanding()) {
            lives.walking += kStep;
        } else {
            lives.standing += kStep;
        }
    }
}

// Works on a copy and leaves the census untouched, so it can be called in mid-match and again
// later. Closed at 100, a soldier born at 10 who died at 40 adds 30 to lived and 60 to dead; one
// still alive adds 90 and 0.
Lives Census::Close(float seconds) const {
    Lives lives = lives_;
    for (const Life& life : all_) {
        KindLives& kind = lives.sides.at(life.side).at(life.kind);
        const float end = life.died >= 0 ? life.died : seconds;
        if (life.died >= 0) ++kind.died;
        kind.lived += end - life.born;
        kind.dead += seconds - end;
    }
    return lives;
}

// Writes three parts: the table of kinds, the killers of each kind that had deaths, and the orders
// and purse of each side. Kinds without units, or without deaths in the second part, get no line.
std::string DescribeLives(const Lives& lives) {
    std::string text = fmt::format(
        "{:<6} {:<8} {:>6} {:>6} {:>6}  {:>5} {:>5} {:>5} {:>5} {:>5}  {:>5}  {:>6} {:>7} {:>6} {:>6} {:>8}\n", "side",
        "kind", "units", "died", "life", "walk", "near", "fight", "stand", "throw", "dead", "blows", "damage", "statue",
        "gold/b", "gold/1k");
    for (std::size_t side = 0; side < lives.sides.size(); ++side) {
        for (std::size_t kind = 0; kind < kKindsCounted; ++kind) {
            const KindLives& one = lives.sides[side][kind];
            if (one.units == 0) continue;
            // Activities are shares of the time lived, while the dead column is a share of lived
            // and dead time together, so it does not add up with the others.
            const auto share = [&one](float part) { return one.lived > 0 ? 100 * part / one.lived : 0.0f; };
            const float units = static_cast<float>(one.units);
            fmt::format_to(std::back_inserter(text),
                           "{:<6} {:<8} {:>6} {:>6} {:>6.1f}  {:>4.0f}% {:>4.0f}% {:>4.0f}% {:>4.0f}% {:>4.0f}%  "
                           "{:>4.0f}%  {:>6.1f} "
                           "{:>7.0f} {:>5.0f}% {:>6.1f} {:>8.0f}\n",
                           side == 0 ? "player" : "enemy", rt::EnumName(static_cast<EntityType>(kind)), one.units,
                           one.died, one.lived / units, share(one.walking), share(one.approaching), share(one.fighting),
                           share(one.standing), share(one.thrown), 100 * one.dead / (one.lived + one.dead),
                           static_cast<float>(one.blows) / units, one.damage / units,
                           one.damage > 0 ? 100 * one.statueDamage / one.damage : 0.0f,
                           one.blows > 0 ? one.gold / static_cast<float>(one.blows) : 0.0f,
                           one.damage > 0 ? 1000 * one.gold / one.damage : 0.0f);
        }
    }
    for (std::size_t side = 0; side < lives.sides.size(); ++side) {
        for (std::size_t kind = 0; kind < kKindsCounted; ++kind) {
            const KindLives& one = lives.sides[side][kind];
            if (one.died == 0) continue;
            fmt::format_to(std::back_inserter(text), "{} {} killed by", side == 0 ? "player" : "enemy",
                           rt::EnumName(static_cast<EntityType>(kind)));
            for (std::size_t killer = 0; killer < kKillers; ++killer) {
                if (one.killers[killer] == 0) continue;
                // Shares are of this kind's deaths: 3 out of 12 print as 25%.
                fmt::format_to(std::back_inserter(text), " {} {:.0f}%", kKillerNames.at(killer),
                               100.0f * static_cast<float>(one.killers[killer]) / static_cast<float>(one.died));
            }
            text += '\n';
        }
    }
    for (std::size_t side = 0; side < lives.orders.size(); ++side) {
        const auto& orders = lives.orders[side];
        // The sum is the watched time of that side, used both for the shares and for the average
        // purse. It is zero if Watch was never called, and the line is then left out. The indices
        // follow ControlCommand: 0 is retreat, 1 defend and 2 attack.
        const float all = orders[0] + orders[1] + orders[2];
        if (all <= 0) continue;
        fmt::format_to(std::back_inserter(text),
                       "{} orders: attack {:.0f}%, defend {:.0f}%, retreat {:.0f}%; gold in the purse {:.0f}\n",
                       side == 0 ? "player" : "enemy", 100 * orders[2] / all, 100 * orders[1] / all,
                       100 * orders[0] / all, lives.purse[side] / all);
    }
    return text;
}

}  // namespace campaign
