#pragma once

namespace Tolvane::Engine {

/// The configuration's switches for how units fight. One that is missing is off.
struct BehaviorSwitches {
    bool swordmanCombo = false;
    bool beatenThrown = false;
    bool attackRandomY = false;
    bool changeTarget = false;
    bool minerAttack = false;
    bool minerChangeSoldier = false;

    static BehaviorSwitches Load();
};

}  // namespace Tolvane::Engine
