#pragma once

#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class DialogBase;

// The body of a result dialog: a panel without a close button under the result's emblem. Each answers its column.

rt::ui::Stack& BuildVictoryPanel(DialogBase& dialog, float width);
rt::ui::Stack& BuildDefeatPanel(DialogBase& dialog, float width);

}  // namespace Tolvane
