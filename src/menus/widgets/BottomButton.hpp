#pragma once

#include <string>

#include "runtime/render/Picture.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One of the main menu's tabs.
class BottomButton final : public rt::Component {
public:
    rt::Ref<rt::ui::Image> background;
    rt::Picture spriteOn;
    rt::Picture spriteOff;
    rt::Ref<rt::ui::Button> button;
    rt::Ref<rt::ui::Label> caption;

    static BottomButton& AddTo(rt::Node& row, std::string name, rt::Picture icon);

    /// The chosen tab is golden and stands taller.
    void SetHighLight(bool value);
};

}  // namespace Tolvane
