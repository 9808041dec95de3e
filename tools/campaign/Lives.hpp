#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Enums.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane {
class LevelView;
namespace Engine {
class Entity;
class Soldier;
}  // namespace Engine
}  // namespace Tolvane

namespace campaign {

inline constexpr std::size_t kKindsCounted = static_cast<std::size_t>(Tolvane::EntityType::kCatapult) + 1;
/// Who dealt a soldier his last blow: the kinds that strike with their own weapons, and the rest by what they shoot.
enum class Killer : std::uint8_t { kSword, kSpear, kGiant, kMinion, kBoss, kSpearLegend, kArrow, kSpell, kOther };
inline constexpr std::size_t kKillers = static_cast<std::size_t>(Killer::kOther) + 1;

/// What the soldiers of one kind and side did over their lives, summed. Times are in seconds.
struct KindLives {
    int units = 0;
    /// Those of them who died before the end of the match.
    int died = 0;
    /// From the moment each took the field to his death or the end of the match.
    float lived = 0;
    /// Walking with no target: marching, falling back, going to a slot.
    float walking = 0;
    /// On the way to a target.
    float approaching = 0;
    /// From the first swing at a target until the weapon is lowered.
    float fighting = 0;
    float thrown = 0;
    float standing = 0;
    /// From each one's death to the end of the match.
    float dead = 0;
    /// The blows of his own weapon that got through to a foe: an arrow or a spell is not his and is not counted.
    int blows = 0;
    float damage = 0;
    /// The part of it that struck a statue.
    float statueDamage = 0;
    /// The price of those trained.
    float gold = 0;
    /// Of those who died, how many fell to each kind of foe, by `Killer`.
    std::array<int, kKillers> killers{};

    KindLives& operator+=(const KindLives& other);
    bool operator==(const KindLives&) const = default;
};

/// By side (0 the player's, 1 the enemy's), then by `EntityType`.
struct Lives {
    std::array<std::array<KindLives, kKindsCounted>, 2> sides{};
    /// By side, the seconds under each order (`ControlCommand`).
    std::array<std::array<float, 3>, 2> orders{};
    /// By side, the gold in the purse summed over the seconds: over their sum, the purse a side kept on average.
    std::array<float, 2> purse{};

    Lives& operator+=(const Lives& other);
    bool operator==(const Lives&) const = default;
};

/// Keeps the count of `Lives` through a match.
class Census final : public rt::Object {
public:
    explicit Census(Tolvane::LevelView& level);

    /// Call after every frame.
    void Watch(float seconds);
    /// The lives up to now, with the dead counted as dead until then.
    Lives Close(float seconds) const;

private:
    struct Life {
        rt::Ref<Tolvane::Engine::Soldier> soldier;
        std::size_t side;
        std::size_t kind;
        float born;
        float died = -1;
        Killer lastStruckBy = Killer::kOther;
    };

    void Enlist(Tolvane::Engine::Soldier& soldier, bool isAlly);
    void CountBlow(Tolvane::Engine::Entity& dealer, float damage, bool atStatue);
    static Killer KillerOf(Tolvane::Engine::Entity& dealer);
    KindLives& Of(const Life& life) { return lives_.sides.at(life.side).at(life.kind); }

    Tolvane::LevelView& level_;
    Lives lives_;
    std::vector<Life> all_;
    float seconds_ = 0;
};

/// A table of the lives of each kind, one line a kind and side.
std::string DescribeLives(const Lives& lives);

}  // namespace campaign
