#pragma once

#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The match's clock. It shows one second at once, and stands still while the game is paused.
class TimeCounter final : public rt::Component {
public:
    explicit TimeCounter(rt::ui::Label& label);

    void OnStart() override { AddTime(); }

private:
    rt::Routine AddTime();
    void UpdateText() const;

    rt::Ref<rt::ui::Label> timeText;
    /// In seconds.
    int timeSpan = 0;
};

}  // namespace Tolvane
