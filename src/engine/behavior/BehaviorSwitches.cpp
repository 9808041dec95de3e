/*
 * Reads the fighting switches from the behaviour configuration document into a plain struct,
 * afresh at each call.
 */
#include "engine/behavior/BehaviorSwitches.hpp"

#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/Json.hpp"

namespace Tolvane::Engine {

BehaviorSwitches BehaviorSwitches::Load() {
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::BehaviorConfig);
    // Only the number 1 turns a switch on. A missing member reads as 0, and any other number, such
    // as 2, also leaves it off.
    const auto isOn = [&document](std::string_view member) { return document.Get(member, 0) == 1; };
    return {.swordmanCombo = isOn("swordman_combo"),
            .beatenThrown = isOn("beaten_thrown"),
            .attackRandomY = isOn("attack_random_y"),
            .changeTarget = isOn("change_target"),
            .minerAttack = isOn("miner_attack"),
            .minerChangeSoldier = isOn("miner_change_soldier")};
}

}  // namespace Tolvane::Engine
