/*
 * Draws health as two sprites, a fixed frame and a fill that is resized and shifted as progress
 * changes. The bar also corrects its own mirroring on enabling and on each update, because the
 * body that carries it may flip.
 */
#include "engine/ui/HealthBar.hpp"

#include "runtime/render/Sprite.hpp"

namespace Tolvane::Engine {
namespace {

/// In front of every figure.
constexpr int kBarLayer = 5;
constexpr float kFrameHeight = 0.15f;
constexpr float kFillHeight = 0.11f;

}  // namespace

HealthBar::HealthBar(rt::Sprite& frame, rt::Sprite& fill) : background(frame), bar(fill) {}

void HealthBar::SetFaction(FactionType faction) const {
    bar->picture = faction == FactionType::kAlly ? "Textures/UI/health_bar_green" : "Textures/UI/health_bar_red";
}

void HealthBar::SetProgress(float value) {
    // Progress starts at 1 and `AddHealthBar` makes the fill full width, so skipping a first value
    // of 1 leaves the right picture.
    if (rt::NearlyEqual(value, progress)) return;
    progress = value;
    UpdateProgress();
}

void HealthBar::UpdateProgress() const {
    const float width = background->GetDrawnSize().x;
    bar->size = rt::Vec2{width * progress, bar->GetDrawnSize().y};
    // The fill is placed by its centre, so it moves left by half of what it lost. At width 0.8 and
    // progress 0.25 it is 0.2 wide at x = -0.3, and its left edge stays at -0.4.
    bar->GetNode().position.x = (width * progress - width) / 2;
}

void HealthBar::Unmirror() const {
    rt::Node& node = GetNode();
    // Takes the sign of the parent's world x axis and keeps the size: two negatives cancel out.
    node.scale.x = std::copysign(node.scale.x, node.GetParent()->GetWorldTransform().xAxis.x);
}

HealthBar& AddHealthBar(rt::Node& body, float height, float width) {
    rt::Node& node = body.AddChild("HealthBar");
    node.position.y = height;
    node.SetActive(false);

    auto& frame = node.Add<rt::Sprite>("Textures/UI/health_bar_back");
    frame.size = rt::Vec2{width, kFrameHeight};
    frame.layer = kBarLayer;

    rt::Node& fillNode = node.AddChild("Fill");
    auto& fill = fillNode.Add<rt::Sprite>("Textures/UI/health_bar_green");
    fill.size = rt::Vec2{width, kFillHeight};
    fill.layer = kBarLayer + 1;
    return node.Add<HealthBar>(frame, fill);
}

}  // namespace Tolvane::Engine
