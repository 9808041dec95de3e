#pragma once

#include <string_view>

#include "runtime/ui/Box.hpp"

namespace Tolvane {

/// A figure that decorates a match dialog.
struct Onlooker {
    std::string_view rig;
    std::string_view skin;
    /// From the middle, which it faces.
    float x = 0;
    float scale = 1;
    std::string_view animation = "Idle";
};

/// Stands it on the bottom edge of `parent`, and answers its node.
rt::Node& AddOnlooker(rt::ui::Parent parent, const Onlooker& onlooker);

}  // namespace Tolvane
