#pragma once

#include "runtime/core/Math.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// Fits the four corner menus of a HUD to the screen. Its node must have a box; otherwise the node is removed.
class CornerMenus : public rt::Component {
public:
    // Each may be empty.
    rt::Ref<rt::ui::Box> leftMenuTop;
    rt::Ref<rt::ui::Box> leftMenuBottom;
    rt::Ref<rt::ui::Box> rightMenuTop;
    rt::Ref<rt::ui::Box> rightMenuBottom;

protected:
    /// Answers whether there is a box; `fit` names the purpose in the error otherwise.
    bool FindPanel(const char* fit);

    rt::Ref<rt::ui::Box> Panel;
};

/// Keeps the corner menus inside the screen's safe area. It owns their horizontal offset from their corners.
class SafeArea final : public CornerMenus {
public:
    /// Raised after the menus have moved.
    rt::Signal<> EventApplySafeArea;

    void OnWake() override;
    void OnUpdate() override;

private:
    rt::Rect LastSafeArea;
};

/// Shrinks the corner menus on a narrow screen. A menu shrinks towards its pivot, which should be its corner.
class ScreenArea final : public CornerMenus {
public:
    void OnWake() override;
    /// A window, unlike a phone, can change its shape.
    void OnUpdate() override;

private:
    float appliedScale_ = 1;
};

}  // namespace Tolvane
