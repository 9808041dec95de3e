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
    /// `landmark` is what the hint stands beside: the first of the row of orders, or the title of the popup.
    template <std::derived_from<LessonOverlay> Widget>
    static Widget& AddTo(rt::ui::Parent parent, rt::ui::Button& original, SafeArea& safeArea,
                         rt::ui::Box* landmark = nullptr) {
        rt::Node& node = rt::ui::AddArea(parent, rt::ShortTypeName(typeid(Widget))).Fill().Hidden().GetNode();
        Widget& widget = node.Add<Widget>();
        widget.landmark_ = landmark;
        widget.Build(original, safeArea);
        return widget;
    }

    void SetShown(bool shown) { GetNode().SetActive(shown); }
    /// For a hint that counts.
    void ShowProgress(int done, int target);
    /// Puts the copy over the real button, and the hint beside its landmark.
    void ApplySafeArea();

    void OnEnable() override { ApplySafeArea(); }

protected:
    /// Where the hint lies, seen from the button, so that neither it nor the hand hides what the lesson is about or
    /// the field: towards the middle of the screen below a button at the top; above the popup of a slot in a grid;
    /// above and to the right of a button low on the left; low on the screen, to the left of the row of orders, for
    /// one of them (the field holds no one there, and the orders stay in sight).
    enum class Side { kBelow, kAbovePopup, kAboveRight, kBesideOrders };

    LessonOverlay(std::string hintKey, Side side) : hintKey_(std::move(hintKey)), side_(side) {}

private:
    void Build(rt::ui::Button& original, SafeArea& safeArea);
    void AddPointer(rt::ui::Stack& hint) const;

    std::string hintKey_;
    Side side_;
    rt::Ref<rt::ui::Box> original_;
    rt::Ref<rt::ui::Box> landmark_;
    rt::Ref<rt::ui::Stack> hint_;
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
    WidgetTutorialLevel1Step4() : LessonOverlay("hint_attack", Side::kBesideOrders) {}
};

/// Over the booster button.
class WidgetTutorialLevel2Step1 final : public LessonOverlay {
public:
    WidgetTutorialLevel2Step1() : LessonOverlay("hint_boosters", Side::kAboveRight) {}
};

/// Over the popup's Ambush slot.
class WidgetTutorialLevel2Step2 final : public LessonOverlay {
public:
    WidgetTutorialLevel2Step2() : LessonOverlay("hint_ambush", Side::kAbovePopup) {}
};

/// Over the Retreat button.
class WidgetTutorialLevel3Step1 final : public LessonOverlay {
public:
    WidgetTutorialLevel3Step1() : LessonOverlay("hint_retreat", Side::kBesideOrders) {}
};

/// Over the Attack button.
class WidgetTutorialLevel3Step3 final : public LessonOverlay {
public:
    WidgetTutorialLevel3Step3() : LessonOverlay("hint_counterattack", Side::kBesideOrders) {}
};

}  // namespace Tolvane
