#pragma once

#include "runtime/scene/Node.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The main menu's way to the hourly gift: it shows a reminder and bounces while a gift is waiting.
class HourlyGiftButton final : public rt::Component {
public:
    rt::Ref<rt::ui::Image> reminderIcon;
    rt::Ref<rt::Node> boxImage;

    void OnStart() override;
    // The check ends with the panel's node, and begins again when the panel comes back.
    void OnEnable() override;
    void OnDisable() override { StopBounce(); }

private:
    rt::Routine CheckEverySecond();
    void StartBounce();
    void StopBounce();

    rt::Vec3 originBoxImagePosition;
    rt::Tween moveSequence;
    bool started_ = false;
};

}  // namespace Tolvane
