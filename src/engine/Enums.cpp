/*
 * Holds the text for two of the engine's enumerations and turns an animation request into the name
 * that a rig knows it by. Each name table is matched to its enumeration by position alone, so a
 * table and its enum in the header have to be changed together. Rig names are a second layer over
 * the action names: a switch lists the actions whose rig name is spelled differently, and the rest
 * go through the general enum lookup. Nothing here keeps state, so the functions can be called in
 * any order.
 */
#include "engine/Enums.hpp"

#include <array>

namespace Tolvane::Engine {

// The argument only selects the overload by its type, and its value is not read. Entry n names the
// state whose number is n, so kFight, which is 5, is "Fight". No assertion guards this table: a
// state inserted in the enum without a name here would shift the names after it.
rt::NameList NamesOf(SoldierState) {
    static constexpr std::string_view kNames[] = {"Idle", "Retreat", "Defense", "Attack", "Prepair", "Fight", "Beaten"};
    return kNames;
}

rt::NameList NamesOf(ActionAnimation) {
    // The order is that of the enum, and the spelling is not always the enumerator's: kMoveSlowly,
    // number 12, stands here as "Move_slowly". The array is static, so its names outlive the call.
    static constexpr auto kNames = std::to_array<std::string_view>({"None",
                                                                    "Die",
                                                                    "Die1",
                                                                    "Die2",
                                                                    "Die3",
                                                                    "Fall",
                                                                    "Idle",
                                                                    "Idle2",
                                                                    "Walk",
                                                                    "GoBack",
                                                                    "GoOut",
                                                                    "Run",
                                                                    "Move_slowly",
                                                                    "Defense_idle1",
                                                                    "Defense_idle2",
                                                                    "Defense_run1",
                                                                    "Defense_run2",
                                                                    "Working",
                                                                    "Working1",
                                                                    "Working2",
                                                                    "Aim1",
                                                                    "Aim2",
                                                                    "Shot",
                                                                    "Defend",
                                                                    "Ready",
                                                                    "Jump_slash",
                                                                    "Push_up",
                                                                    "Relax",
                                                                    "Slash",
                                                                    "Stab",
                                                                    "Stab2",
                                                                    "Attack",
                                                                    "Attack1",
                                                                    "Attack2",
                                                                    "Attack3",
                                                                    "Attack_Running",
                                                                    "Running",
                                                                    "Magic",
                                                                    "Magic2",
                                                                    "Healing",
                                                                    "Attack1_1",
                                                                    "Attack1_2",
                                                                    "Stun",
                                                                    "Thrown",
                                                                    "SlashCombo",
                                                                    "CatapultRun",
                                                                    "CatapultMoveSlowly",
                                                                    "CatapultBroken"});
    // kCatapultBroken is number 47, so the table must hold 48 names. When a member is appended to
    // the enum, name the new last member here, or the check goes on measuring against the old one.
    // It compares the count only: two names that have changed places still pass.
    static_assert(kNames.size() == static_cast<std::size_t>(ActionAnimation::kCatapultBroken) + 1);
    return kNames;
}

// Cases are needed only where the rig's spelling differs from the action's own name, as with "Go
// back", which has a space, against "GoBack".
std::string_view GetAnimationName(ActionAnimation action) {
    switch (action) {
        case ActionAnimation::kGoBack:
            return "Go back";
        case ActionAnimation::kGoOut:
            return "Go out";
        case ActionAnimation::kSlashCombo:
            return "Slash_combo";
        // Two actions share one animation, so a rig name cannot be turned back into a single
        // action.
        case ActionAnimation::kCatapultRun:
        case ActionAnimation::kCatapultMoveSlowly:
            return "Appear";
        case ActionAnimation::kCatapultBroken:
            return "Broken";
        // An action added to the enum lands here, and needs a case of its own if rigs spell it
        // otherwise.
        default:
            return rt::EnumName(action);
    }
}

}  // namespace Tolvane::Engine
