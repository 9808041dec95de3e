#pragma once

#include "dialogs/kit/Style.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::kit {

/// A slanted gleam that crosses a button.
class Shine final : public ui::Chained<Shine> {
public:
    /// How far it has come, from 0 to 1. At both ends nothing shows.
    float factor = 0;

    /// Lies over what `parent` holds so far.
    static Shine& AddTo(ui::Parent parent);

    /// Crosses again and again, also while the game is paused.
    rt::Tween Repeat();

    void Draw(const ui::Brush& brush) override;
};

}  // namespace Tolvane::kit
