#pragma once

#include <string>

#include "menus/shop/FreeAllowance.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace rt {
class Node;
}

namespace Tolvane {

/// The look of a free cell outside the shops: a round button with the reward hanging under it.
struct FreeShortcut {
    rt::ui::Button& button;
    rt::ui::Label& amountText;

    static FreeShortcut AddTo(rt::Node& parent, FreeAllowance::Currency currency, float side);
    /// A label beside the reward, for the count of the ads watched.
    rt::ui::Label& AddRemainText() const;
};

}  // namespace Tolvane
