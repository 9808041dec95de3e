#pragma once

#include <optional>

#include "runtime/core/Math.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Kolbrin {

/// Fits the panel on its node to the safe area, each time the screen turns or changes its size.
class SafeAreaLayer final : public rt::Component {
public:
    /// Gives both sides the larger of their two insets.
    bool _mirrorEnabled = false;
    bool _conformX = true;
    bool _conformY = true;
    bool _logEnabled = false;

    void OnWake() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(rt::Rect area);

    rt::Ref<rt::ui::Box> _panel;
    /// The orientation follows from it.
    std::optional<rt::Vec2> screenSize_;
    rt::Rect _safeArea;
};

}  // namespace Kolbrin
