#include "battle/tutorial/LessonOverlays.hpp"

#include "dialogs/kit/Kit.hpp"
#include "foundation/screen/CornerMenus.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

namespace ui = rt::ui;

namespace {

/// Light enough to follow the battle through.
constexpr rt::Color kShade = rt::Color::Hex(0x140c22, 0.3f);
constexpr float kHintWidth = 290;
/// Where the hint has the room, two lines read better than three.
constexpr float kWideHintWidth = 460;
constexpr float kHintGap = 10;
/// Turn the hand, which lies down and to the right of its fingertip, to lie straight below it or above it.
constexpr float kHandUp = -25;
constexpr float kHandDown = 150;

void AddRipple(ui::Likeness& copy) {
    constexpr float kSeconds = 0.9f;
    ui::Image& ring = ui::AddImage(copy, "Ripple", "Textures/Effects/ring").Tinted(kit::kYellow).Fill(-8);
    for (const rt::Tween& tween :
         {rt::tween::Scale(ring.GetNode(), 1.45f, kSeconds), rt::tween::Fade(ring, 0, kSeconds)}) {
        tween.Looped(rt::Tween::kForever).In(rt::TimeBase::Unscaled);
    }
}

}  // namespace

void LessonOverlay::Build(ui::Button& original, SafeArea& safeArea) {
    original_ = original;
    ui::AddSolid(*this, "Shade", kShade);
    copy_ = ui::Add<ui::Likeness>(*this, "Copy", original);
    // The hint hangs on the copy, and should not give way with it under a press.
    copy_->pressedScale = 1;
    AddRipple(*copy_);

    const float width = side_ == Side::kBelow || side_ == Side::kAboveRight ? kHintWidth : kWideHintWidth;
    ui::Stack& hint = ui::AddColumn(*copy_, "Hint", 2).Backed(kit::Piece("bubble")).Width(width);
    hint_ = hint;
    hint.Padded({20, 14, 20, 18});
    kit::Paragraph(hint, "Text", hintKey_, kit::kBody.Sized(21));
    progress_ = ui::AddLabel(hint, "Progress", {}, kit::kHeading.Colored(kit::kGain)).Hidden();
    AddPointer(hint);

    safeArea.EventApplySafeArea.Add(*this, &LessonOverlay::ApplySafeArea);
}

void LessonOverlay::AddPointer(ui::Stack& hint) const {
    switch (side_) {
        case Side::kBelow:
            hint.At(ui::kBottom, ui::kTopLeft, 92, -48);
            // Straight below the button, pointing up at it: along the row it would lie over the next button.
            kit::Hand(*copy_).At(ui::kBottom, 0, -4).GetNode().rotation = kHandUp;
            return;
        case Side::kAbovePopup:
            // Above the popup's title, clear of it and of every slot (placed by `ApplySafeArea`).
            hint.At(ui::kTop, ui::kBottom, 0, kHintGap);
            // From above the slot, pointing down: beside it or below it the hand would hide another slot.
            kit::Hand(*copy_).At(ui::kTop, 0, -4).GetNode().rotation = kHandDown;
            return;
        case Side::kAboveRight:
            hint.At(ui::kTop, ui::kBottomLeft, -44, 92);
            break;
        case Side::kBesideOrders:
            // Placed for the row of orders once the layout is known (`ApplySafeArea`).
            hint.At(ui::kBottomLeft, ui::kBottomRight, -kHintGap, 0);
            break;
    }
    ui::Area& tip = ui::AddArea(*copy_, "Pointer").At(ui::kTop, 0, 6);
    rt::Node& arrow = ui::AddImage(tip, "Arrow", kit::Piece("arrow")).Height(64).At(ui::kCenter, ui::kBottom).GetNode();
    rt::tween::Move(arrow, arrow.position + rt::Vec3{0, 16}, 0.45f)
        .Eased(rt::Ease::InOutSine)
        .Looped(rt::Tween::kForever, rt::Loop::Yoyo)
        .In(rt::TimeBase::Unscaled);
}

void LessonOverlay::ShowProgress(int done, int target) {
    progress_->SetVisible(true);
    progress_->SetText(rt::Readable("{0} / {1}", done, target));
}

void LessonOverlay::ApplySafeArea() {
    copy_->ArrangeChildren();
    if (!landmark_ || !original_) return;
    rt::ui::LayOut();
    const rt::Rect landmark = landmark_->GetCanvasRect();
    const rt::Rect button = original_->GetCanvasRect();
    // The hint lies in the copy's units, which a scaled HUD makes other than the canvas's.
    const rt::Affine toCopy = copy_->GetNode().GetWorldTransform().Inverse();
    const rt::Vec2 scale{toCopy.xAxis.Length(), toCopy.yAxis.Length()};
    if (side_ == Side::kBesideOrders) {
        hint_->At(ui::kBottomLeft, ui::kBottomRight, (landmark.x - button.x) * scale.x - kHintGap, 0);
    } else if (side_ == Side::kAbovePopup) {
        const rt::Vec2 toTitle = landmark.Center() - button.Center();
        hint_->At(ui::kTop, ui::kBottom, toTitle.x * scale.x, (landmark.Max().y - button.Max().y) * scale.y + kHintGap);
    }
}

}  // namespace Tolvane
