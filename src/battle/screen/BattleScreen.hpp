#pragma once

#include "runtime/core/Ref.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class LevelScene;
class SafeArea;

/// Which of its optional widgets a battle screen has.
struct BattleScreenOptions {
    /// The booster button with its popup and currency bar.
    bool boosters = true;
    /// Ad soldiers, reinforcements and defeat bonuses.
    bool offers = true;
};

/// The parts of a built screen that a scene adds to or points at.
struct BattleHud {
    /// Covers the screen above the menus and beneath the booster popup.
    rt::Ref<rt::ui::Area> overlays;
    /// The row at the top right that holds the clock: room for another small readout.
    rt::Ref<rt::ui::Stack> statusRow;
    rt::Ref<SafeArea> safeArea;

    rt::Ref<rt::ui::Button> retreatButton;
    rt::Ref<rt::ui::Button> attackButton;
    /// Empty without boosters.
    rt::Ref<rt::ui::Button> boosterButton;
};

/// Builds the camera, the background's parents, the HUD and the dialog canvas beside the node of `screen`, which is
/// being built, and wires the screen to them:
///
///     BuildBattleScreen(root.AddChild("Screen").Add<LevelScene>());
BattleHud BuildBattleScreen(LevelScene& screen, const BattleScreenOptions& options = {});

}  // namespace Tolvane
