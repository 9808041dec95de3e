/*
 * Follows each pointer from press to release and turns its events into calls on boxes, scroll
 * views and the focused text field. Route marks an event as taken when the interface used it. What
 * a pointer landed on is kept in presses_ under its number, and later moves and the release go by
 * that record instead of by what lies beneath the pointer.
 */
#include "runtime/ui/InputRouter.hpp"

#include "runtime/input/Input.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/ui/Interface.hpp"
#include "runtime/ui/ScrollView.hpp"
#include "runtime/ui/TextField.hpp"

namespace rt::ui {
namespace {

constexpr int kMouse = 0;
/// In canvas units: how far a finger may slip before its tap becomes a scroll.
constexpr float kSlop = 10;
constexpr float kUnitsPerWheelNotch = 60;

// A view with nothing to scroll counts as none, so a press inside it stays with the control
// however far the finger slips.
ScrollView* FindScroller(const Box* box) {
    ScrollView* scroller = box ? box->GetNode().FindAbove<ScrollView>() : nullptr;
    return scroller && scroller->GetScrollRange() > 0 ? scroller : nullptr;
}

}  // namespace

InputRouter::InputRouter(const Interface& interface) : interface_(interface) {
    GetInput().toInterface.Add(*this, &InputRouter::Route);
}

void InputRouter::SetFocus(TextField* field) {
    focus_ = field;
    GetInput().wantsText = field != nullptr;
}

void InputRouter::Route(InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            // The |= keeps a mark that was set earlier, and the call on its right runs either way.
            event.taken |= BeginPress(event);
            break;
        case Kind::PointerMove:
            event.taken |= MovePointer(event);
            break;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            event.taken |= EndPress(event, event.kind == Kind::PointerCancel);
            break;
        case Kind::Wheel:
            event.taken |= TurnWheel(event);
            break;
        case Kind::KeyDown:
        case Kind::Text:
            // Without a focused field, keys and text stay untaken for others.
            if (!focus_) break;
            event.taken = true;
            focus_->Edit(event);
            break;
    }
}

bool InputRouter::BeginPress(const InputEvent& event) {
    // Cancels a press of the same pointer whose end never arrived; if there is none, it does
    // nothing.
    EndPress(event, true);
    Box* const target = interface_.HitTest(event.position);
    // A press anywhere else, on the world too, ends typing. This comes before OnPress, so a
    // control may take the focus there.
    if (target != focus_.Get()) SetFocus(nullptr);

    // Recorded even without a target, so that a press on the world keeps its moves untaken when it
    // passes over controls.
    presses_[event.pointer] = {.isOnInterface = target != nullptr,
                               .target = target,
                               .scroller = FindScroller(target),
                               .start = event.position,
                               .last = event.position};
    if (target) target->OnPress();
    return target != nullptr;
}

bool InputRouter::MovePointer(const InputEvent& event) {
    const auto found = presses_.find(event.pointer);
    if (found == presses_.end()) {
        // Hovering follows the mouse alone, and only while it is not pressed.
        if (event.pointer == kMouse) SetHovered(interface_.HitTest(event.position));
        return false;
    }

    Press& press = found->second;
    const float pixelsPerUnit = GetScreen().PixelsPerLayoutUnit();
    if (press.scroller && !press.isScrolling && (event.position - press.start).Length() > kSlop * pixelsPerUnit) {
        press.isScrolling = true;
        // The control is let go without a tap, and clearing the target keeps EndPress from
        // releasing it again.
        if (const Ref<Box> target = std::exchange(press.target, nullptr)) target->OnRelease(false);
    }
    if (press.scroller && press.isScrolling) {
        // Until scrolling starts, last stays at the starting point, so the first drag includes the
        // slop and the content catches up with the finger.
        press.scroller->Drag((event.position - std::exchange(press.last, event.position)) / pixelsPerUnit);
    }
    // Kept apart from the target, which may be gone by now while the press still belongs to the
    // interface.
    return press.isOnInterface;
}

bool InputRouter::EndPress(const InputEvent& event, bool isCancelled) {
    // Taken out of the map before any callback runs; the entry itself stays alive until the end of
    // this method.
    const auto entry = presses_.extract(event.pointer);
    if (!entry) return false;

    const Press& press = entry.mapped();
    if (press.scroller && press.isScrolling) press.scroller->LetGo();
    // A tap counts only if the pointer is lifted over the box that it went down on. Sliding off
    // and back again still counts.
    if (press.target) press.target->OnRelease(!isCancelled && press.target == interface_.HitTest(event.position));
    SetHovered(nullptr);
    return press.isOnInterface;
}

bool InputRouter::TurnWheel(const InputEvent& event) {
    const Box* const target = interface_.HitTest(event.position);
    if (ScrollView* scroller = FindScroller(target)) {
        // A wheel.y of -1 scrolls forward by 60 units.
        scroller->SetScroll(scroller->GetScroll() + (event.wheel.x - event.wheel.y) * kUnitsPerWheelNotch);
    }
    // Taken even where nothing scrolls, so the wheel does not reach the world behind a control.
    return target != nullptr;
}

void InputRouter::SetHovered(Box* box) {
    if (hovered_ == box) return;
    if (hovered_) hovered_->OnHover(false);
    // Stored between the two calls: the old box hears that it was left before the new one hears
    // that it was entered.
    hovered_ = box;
    if (box) box->OnHover(true);
}

}  // namespace rt::ui
