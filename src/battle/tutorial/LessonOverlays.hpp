#pragma once

#include <string>

#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class SafeArea;

/// Dims the screen around a copy of one button, and points at it with a hint. The copy does what the button does, and
/// the rest of the HUD still takes taps.
class LessonOverlay : public rt::Component {
public:
    /// Adds a hidden `Widget` that covers `parent`. Its node is named after the class, and the copy `Copy`.
    template <std::derived_from<LessonOverlay> Widget>
    static Widget& AddTo(rt::ui::Parent parent, rt::ui::Button& original, SafeArea& safeArea) {
        rt::Node& node = rt::ui::AddArea(parent, rt::ShortTypeName(typeid(Widget))).Fill().Hidden().GetNode();
        Widget& widget = node.Add<Widget>();
        widget.Build(original, safeArea);
        return widget;
    }

    void SetShown(bool shown) { GetNode().SetActive(shown); }
    /// For a hint that counts.
    void ShowProgress(int done, int target);
    /// Puts the copy over the real button.
    void ApplySafeArea();

    void OnEnable() override { ApplySafeArea(); }

protected:
    /// Where the hint lies, seen from the button: towards the middle of the screen, or above a slot in a grid, where
    /// it would hide the slots below.
    enum class Side { kBelow, kAbove, kAboveRight, kAboveLeft };

    LessonOverlay(std::string hintKey, Side side) : hintKey_(std::move(hintKey)), side_(side) {}

private:
    void Build(rt::ui::Button& original, SafeArea& safeArea);
    void AddPointer(rt::ui::Stack& hint) const;

    std::string hintKey_;
    Side side_;
    rt::Ref<rt::ui::Likeness> copy_;
    rt::Ref<rt::ui::Label> progress_;
};

/// Over the miner's button.
class WidgetTutorialLevel1Step2 final : public LessonOverlay {
public:
    WidgetTutorialLevel1Step2() : LessonOverlay("hint_miners", Side::kBelow) {}
};

/// Over the swordsman's button.
class WidgetTutorialLevel1Step3 final : public LessonOverlay {
public:
    WidgetTutorialLevel1Step3() : LessonOverlay("hint_swordsmen", Side::kBelow) {}
};

/// Over the Attack button.
class WidgetTutorialLevel1Step4 final : public LessonOverlay {
public:
    WidgetTutorialLevel1Step4() : LessonOverlay("hint_attack", Side::kAboveLeft) {}
};

/// Over the booster button.
class WidgetTutorialLevel2Step1 final : public LessonOverlay {
public:
    WidgetTutorialLevel2Step1() : LessonOverlay("hint_boosters", Side::kAboveRight) {}
};

/// Over the popup's Ambush slot.
class WidgetTutorialLevel2Step2 final : public LessonOverlay {
public:
    WidgetTutorialLevel2Step2() : LessonOverlay("hint_ambush", Side::kAbove) {}
};

/// Over the Retreat button.
class WidgetTutorialLevel3Step1 final : public LessonOverlay {
public:
    WidgetTutorialLevel3Step1() : LessonOverlay("hint_retreat", Side::kAboveLeft) {}
};

/// Over the Attack button.
class WidgetTutorialLevel3Step3 final : public LessonOverlay {
public:
    WidgetTutorialLevel3Step3() : LessonOverlay("hint_counterattack", Side::kAboveLeft) {}
};

}  // namespace Tolvane
