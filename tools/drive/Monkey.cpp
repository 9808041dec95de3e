/*
 * Plays at random to find faults that no script asks for. Each move rolls a percentage that
 * decides between typing, tapping a control, tapping anywhere, dragging and waiting, and carries
 * it out through Game, whose steps throw when something goes wrong. The failure is passed on with
 * the number of the move.
 */
#include <fmt/core.h>

#include "drive/Script.hpp"
#include "drive/Sight.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/ui/Ui.hpp"

namespace drive {
namespace {

rt::Vec2 PickPoint(rt::Random& random) {
    return rt::GetScreen().size * rt::Vec2{random.Between(0, 1), random.Between(0, 1)};
}

/// Taps at random points would seldom get past a dialog, so most go to a control that can take one.
const rt::Node* PickControl(rt::Random& random) {
    std::vector<const rt::Node*> controls = ListVisible();
    std::erase_if(controls, [](const rt::Node* node) {
        const bool isControl = node->Find<rt::ui::Button>() || node->Find<rt::ui::TextField>();
        return !isControl || !FindObstacle(*node).empty();
    });
    if (controls.empty()) return nullptr;
    return controls[static_cast<std::size_t>(random.Below(static_cast<int>(controls.size())))];
}

void MakeMove(Game& game, rt::Random& random) {
    // Typing takes rolls below 50, but only while text is wanted. Otherwise rolls below 60 tap a
    // control, or a random point if none is open; 60 to 69 tap a point, 70 to 77 drag and the rest
    // wait.
    const int percent = random.Below(100);
    if (rt::GetInput().wantsText && percent < 50) {
        game.Send({.kind = rt::InputEvent::Kind::Text, .text = "Zoë Ж語"});
    } else if (const rt::Node* control = percent < 60 ? PickControl(random) : nullptr) {
        rt::log::Info("The monkey taps {}", control->GetPath());
        game.Tap(GetScreenCenter(*control));
    } else if (percent < 70) {
        game.Tap(PickPoint(random));
    } else if (percent < 78) {
        // Picked in its own statement, since the order in which arguments are evaluated is not
        // fixed and a seed should give the same drag.
        const rt::Vec2 from = PickPoint(random);
        game.Drag(from, PickPoint(random));
    } else {
        game.Wait(random.Between(0.05f, 1.5f));
    }
}

}  // namespace

void RunMonkey(Game& game, int count) {
    rt::Random random(rt::GetRunOptions().seed.value_or(0) + rt::GetClock().Frame());
    for (int move = 1; move <= count; ++move) {
        try {
            MakeMove(game, random);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("at move {}: {}", move, failure.what()));
        }
    }
}

}  // namespace drive
