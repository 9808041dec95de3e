/*
 * Turns presses into actions: a release that counts as a tap goes through Click, which runs Act
 * ahead of the onClick listeners, so a Toggle has already switched when they hear of it. The look
 * is kept apart from that: OnUpdate eases give_, and Restyle turns it into a scale while drawing.
 * Likeness takes its placement from another box and draws that box's tree in place of a picture.
 */
#include "runtime/ui/Button.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/ui/Interface.hpp"

namespace rt::ui {
namespace {

constexpr float kGiveUnderMouse = -0.35f;
/// The share of the remaining way that the give covers in a second, were it not slowing down.
constexpr float kGiveRate = 28;

}  // namespace

Button::Button(Picture picture) : Chained(picture) { takesTaps = true; }

bool Button::IsUsable() const { return interactable && GroupsAllowUse(GetNode()); }

void Button::Click() {
    if (!IsUsable() || GetNode().IsBeingDestroyed()) return;
    Act();
    onClick();
}

void Button::Restyle(Brush& brush) const {
    if (!interactable) brush.tint = brush.tint * lockedTint;
    // Scaling about the centre keeps the middle still. With pressedScale 0.93, a give_ of 1 draws
    // at 0.93 and one of -0.35 at about 1.02. The children are drawn with this brush too.
    const float scale = Lerp(1.0f, pressedScale, give_);
    brush.toScreen = brush.toScreen * Affine::Place(GetRect().Center() * (1 - scale), 0, {scale, scale});
}

void Button::OnRelease(bool tapped) {
    isPressed_ = false;
    if (tapped) Click();
}

void Button::OnUpdate() {
    float target = 0;
    if ((isPressed_ || isHovered_) && IsUsable()) target = isPressed_ ? 1 : kGiveUnderMouse;
    // Unscaled time lets it move while game time is slowed. A frame of 1/60 s covers about 0.47 of
    // the way; the clamp keeps a long frame from overshooting.
    give_ = Lerp(give_, target, Clamp01(kGiveRate * GetClock().UnscaledDelta()));
    if (std::abs(give_ - target) < 0.01f) give_ = target;
}

void Button::OnDisable() {
    isPressed_ = false;
    isHovered_ = false;
    give_ = 0;
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    // Stored before anyone is told, so a listener that sets the same state again returns at once.
    isOn_ = on;
    if (on && isExclusive) {
        // Collected first, since the listeners of a rival may change the list of children. An
        // exclusive toggle needs a parent node.
        std::vector<Ref<Toggle>> rivals;
        for (const auto& sibling : GetNode().GetParent()->GetChildren()) {
            Toggle* toggle = sibling->Find<Toggle>();
            if (toggle && toggle != this && toggle->isExclusive) rivals.emplace_back(toggle);
        }
        for (const Ref<Toggle>& rival : rivals) rival->SetOn(false);
    }
    onChanged(on);
}

Toggle& Toggle::Exclusive() {
    isExclusive = true;
    return *this;
}

Toggle& Toggle::Showing(Box& part, bool whenOn) {
    part.SetVisible(isOn_ == whenOn);
    // Reads isOn_ rather than the argument, which is stale if an earlier listener switched the
    // toggle again.
    return OnChanged(part, [this, &part, whenOn](bool) { part.SetVisible(isOn_ == whenOn); });
}

bool Likeness::ArrangeChildren() {
    if (!original_) return false;
    Node& node = GetNode();
    const Affine relative = node.GetParent()->GetWorldTransform().Inverse() * original_->GetNode().GetWorldTransform();
    size = original_->GetSize();
    pivot = original_->pivot;
    PlaceInParent();
    // Written after PlaceInParent so that these values stand. An x axis of {0, 2} becomes 90
    // degrees and a scale of 2.
    node.position = relative.origin;
    node.rotation = std::atan2(relative.xAxis.y, relative.xAxis.x) / kRadiansPerDegree;
    node.scale = {relative.xAxis.Length(), relative.yAxis.Length()};
    return false;
}

void Likeness::Draw(const Brush& brush) {
    // DrawTree neither applies this node's transform nor asks whether it is active, so even a
    // hidden original appears where the brush is.
    if (original_) DrawTree(original_->GetNode(), brush);
}

void Likeness::Act() {
    if (const auto* button = dynamic_cast<const Button*>(original_.Get())) button->onClick();
}

Likeness& AddLikeness(Parent parent, std::string name, Box& original) {
    // Brings the original's placement up to date before it is copied.
    LayOut();
    Likeness& likeness = Add<Likeness>(parent, std::move(name), original);
    likeness.ArrangeChildren();
    return likeness;
}

}  // namespace rt::ui
