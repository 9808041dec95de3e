/*
 * Places one animated figure on the bottom edge of a parent: it creates the rig, dresses it,
 * starts its looping animation and turns it towards the middle.
 */
#include "menus/match/Onlookers.hpp"

#include "dialogs/kit/Ornaments.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane {

rt::Node& AddOnlooker(ui::Parent parent, const Onlooker& onlooker) {
    rt::Rig& figure = kit::Figure(parent, "Onlooker", onlooker.rig, onlooker.scale);
    figure.SetSkin(onlooker.skin);
    figure.Play(onlooker.animation, true);
    figure.timeScale = rt::DecorationRandom().Between(0.88f, 1.12f);  // A crowd does not move in step.

    rt::Node& node = figure.GetNode();
    node.Get<ui::Area>().At(ui::kBottom, onlooker.x, 0);
    // Figures right of the middle are mirrored: one at 210 gets a negative horizontal scale, while
    // one at -210 or 0 stays as drawn.
    if (onlooker.x > 0) node.scale.x = -node.scale.x;
    return node;
}

}  // namespace Tolvane
