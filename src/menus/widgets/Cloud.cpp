/*
 * Shifts a box's offset each frame and wraps it by the width read at the start.
 */
#include "menus/widgets/Cloud.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/ui/Box.hpp"

namespace Tolvane {

void Cloud::OnStart() {
    trans = GetNode().Get<rt::ui::Box>();
    length = trans->GetSize().x;
}

void Cloud::OnUpdate() {
    if (rt::GetClock().timeScale == 0) return;
    rt::Vec2 offset = trans->GetOffset();
    offset.x -= speed;
    // With length 100 and speed 3, -99 becomes -102 and jumps to 100.
    if (offset.x < -length) offset.x = length;
    trans->SetOffset(offset);
}

}  // namespace Tolvane
