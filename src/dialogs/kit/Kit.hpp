#pragma once

// The whole widget kit, for files that lay out a screen. docs/widgets.md shows it.

#include "dialogs/kit/Controls.hpp"
#include "dialogs/kit/Ornaments.hpp"
#include "dialogs/kit/Panels.hpp"
#include "dialogs/kit/Readouts.hpp"
#include "dialogs/kit/Style.hpp"
#include "runtime/ui/Ui.hpp"
