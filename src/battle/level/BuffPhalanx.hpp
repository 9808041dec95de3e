#pragma once

#include <string>

#include "runtime/scene/Component.hpp"

namespace Tolvane {

namespace Engine {
class ArmyEvents;
class Soldier;
}  // namespace Engine

/// An empire's talent on one spearman: more damage and a better block if he joined enough others.
class BuffPhalanx : public rt::Component {
public:
    rt::Ref<Engine::Soldier> Spear;

    /// Keeps the count up to date from now on, which changes the bonus no more.
    void SetLevelView(Engine::ArmyEvents& levelView);

    int GetCount() const { return m_Count; }
    /// Gives or takes the bonus, by that number of spearmen.
    void SetCount(int count);

protected:
    BuffPhalanx(std::string key, int threshold) : key_(std::move(key)), threshold_(threshold) {}

private:
    void OnSpawnTroop(Engine::Soldier& soldier, bool isAlly);

    std::string key_;
    /// The bonus needs more spearmen than this.
    int threshold_;
    int m_Count = 0;
};

class BuffPhalanx1 final : public BuffPhalanx {
public:
    static constexpr const char* kTalent = "phalanx-1";
    BuffPhalanx1() : BuffPhalanx(kTalent, 4) {}
};

class BuffPhalanx2 final : public BuffPhalanx {
public:
    static constexpr const char* kTalent = "phalanx-2";
    BuffPhalanx2() : BuffPhalanx(kTalent, 9) {}
};

class BuffPhalanx3 final : public BuffPhalanx {
public:
    static constexpr const char* kTalent = "phalanx-3";
    BuffPhalanx3() : BuffPhalanx(kTalent, 14) {}
};

}  // namespace Tolvane
