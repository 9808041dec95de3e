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
/// Turns the pointing hand from down and to the right of its fingertip to nearly level with it.
constexpr float kHandTurn = 60;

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
    ui::AddSolid(*this, "Shade", kShade);
    copy_ = ui::Add<ui::Likeness>(*this, "Copy", original);
    // The hint hangs on the copy, and should not give way with it under a press.
    copy_->pressedScale = 1;
    AddRipple(*copy_);

    ui::Stack& hint = ui::AddColumn(*copy_, "Hint", 2).Backed(kit::Piece("bubble")).Width(kHintWidth);
    hint.Padded({20, 14, 20, 18});
    kit::Paragraph(hint, "Text", hintKey_, kit::kBody.Sized(21));
    progress_ = ui::AddLabel(hint, "Progress", {}, kit::kHeading.Colored(kit::kGain)).Hidden();
    AddPointer(hint);

    safeArea.EventApplySafeArea.Add(*this, &LessonOverlay::ApplySafeArea);
}

void LessonOverlay::AddPointer(ui::Stack& hint) const {
    if (side_ == Side::kBelow || side_ == Side::kAbove) {
        if (side_ == Side::kBelow) {
            hint.At(ui::kBottom, ui::kTopLeft, 92, -48);
        } else {
            // Clear of the count that stands on the slot's corner.
            hint.At(ui::kTop, ui::kBottomLeft, -40, 10);
        }
        // Laid along the row of buttons, so that it points at this one and hides no price below it.
        kit::Hand(*copy_).At(28, 0).GetNode().rotation = kHandTurn;
        return;
    }
    const bool toRight = side_ == Side::kAboveRight;
    hint.At(ui::kTop, toRight ? ui::kBottomLeft : ui::kBottomRight, toRight ? -44 : 44, 92);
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

void LessonOverlay::ApplySafeArea() { copy_->ArrangeChildren(); }

}  // namespace Tolvane
