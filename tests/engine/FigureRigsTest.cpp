/*
 * Holds a table of the skins, animations and blows that each kind of figure needs, loads the rig
 * named in each row and looks them up by name. The name lists are put together from shared groups,
 * so a name added to a group is asked of all the rigs that use it.
 */
#include <fmt/core.h>

#include "runtime/rig/RigData.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using Names = std::vector<std::string>;

// Takes the first list by value and appends to that copy, so the shared groups stay unchanged when
// rows are built from them.
Names operator+(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives four names for each prefix, numbered from 0: "Level" becomes Level0, Level1, Level2 and
// Level3.
Names Tiers(const Names& prefixes) {
    Names skins;
    for (const std::string& prefix : prefixes) {
        for (int tier = 0; tier < 4; ++tier) skins.push_back(fmt::format("{}{}", prefix, tier));
    }
    return skins;
}

/// What the battle asks of one rig.
struct Role {
    std::string rig;
    Names skins;
    Names animations;
    Names blows;  ///< Each must land once, or a combo three times.
};

// The groups build on each other: light extends mortal and line extends light, so a name put into
// mortal is also asked of the rigs that use the other two.
std::vector<Role> ListRoles() {
    const Names allSides = Tiers({"Level", "Enemy", "lama"});
    const Names twoSides = Tiers({"Level", "Enemy"});
    const Names mortal{"Idle", "Die1", "Die2", "Cheer"};
    const Names light = mortal + Names{"Fall", "Thrown", "Stun", "Die3"};
    const Names line =
        light + Names{"Run", "Running", "Defense_idle1", "Defense_idle2", "Defense_run1", "Defense_run2"};
    const Names thrusts{"Stab", "Stab2", "Attack_Running"};
    const Names swings{"Attack1", "Attack2", "Attack3", "Attack1_1", "Attack1_2"};
    return {
        {"miner", allSides, light + Names{"Go out", "Go back", "Working1"}, {"Working", "Attack", "Slash_combo"}},
        {"sword", allSides, line + Names{"Relax"}, {"Slash", "Stab", "Slash_combo", "Jump_slash", "Attack_Running"}},
        {"archer", allSides, light + Names{"Run", "Running", "Move_slowly", "Aim2", "Shot", "Attack_Running"}, {}},
        {"archer_tower", allSides, {"Idle", "Idle2", "Run", "Aim2", "Shot"}, {}},
        {"spear", allSides, line + Names{"Defend", "Relax"}, thrusts},
        {"spear_legend", {"Legend", "Enemy0"}, line + Names{"Defend"}, thrusts},
        {"wizard", allSides, light + Names{"Walk", "Running"}, {"Magic", "Magic2", "Attack_Running"}},
        {"minion", {"Level0", "Enemy"}, light + Names{"Run"}, {"Slash"}},
        {"healer", twoSides, light + Names{"Walk"}, {"Healing"}},
        {"giant", allSides, mortal + Names{"Walk", "Running"}, swings + Names{"Attack_Running"}},
        {"boss", twoSides, mortal + Names{"Walk"}, swings},
        {"catapult", allSides, {"Idle", "Appear", "Broken", "Die"}, {"Attack"}},
        {"statue", {"Level0", "statue1"}, {"Idle", "Die"}, {}},
        {"magic", {"Level0", "Enemy0"}, {"Idle", "Magic"}, {}},
        {"heal", {"Level0", "Enemy0"}, {"Idle", "Healing"}, {}},
    };
}

using FigureRigsTest = RuntimeTest;

TEST_F(FigureRigsTest, EveryRigHasWhatItsRoleAsksFor) {
    for (const Role& role : ListRoles()) {
        SCOPED_TRACE(role.rig);
        const auto rig = rt::RigData::Load("Rigs/" + role.rig);
        for (const std::string& skin : role.skins) EXPECT_TRUE(rig->FindSkin(skin)) << skin;
        for (const std::string& animation : role.animations) EXPECT_TRUE(rig->FindClip(animation)) << animation;
        for (const std::string& blow : role.blows) {
            const rt::RigClip* clip = rig->FindClip(blow);
            // Has to be an assertion, because the clip is dereferenced next. A missing blow
            // therefore ends the whole test, and the rigs further down are not checked in that
            // run.
            ASSERT_TRUE(clip) << blow;
            // Counts the events named "hit" in the clip. A blow with none would do no damage, and
            // one with too many would strike more than once.
            const auto hits = std::ranges::count(clip->events, "hit", &rt::RigClip::Event::name);
            EXPECT_EQ(hits, blow == "Slash_combo" ? 3 : 1) << blow;
        }
    }
}

}  // namespace
