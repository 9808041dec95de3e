/*
 * Runs layout, drawing and hit testing over the canvases. Drawing takes them from the bottom up,
 * parents before children, and hit testing goes through the same order backwards, so a tap finds
 * what is seen on top. Groups apply on the way down the tree; those above a canvas are outside
 * that walk and are looked up separately. Layout has to come first, since both walks use the
 * transforms and rectangles that it leaves behind.
 */
#include "runtime/ui/Interface.hpp"

#include <algorithm>

#include "runtime/core/Runtime.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Layout.hpp"

namespace rt::ui {
namespace {

const Group* FindGroup(const Node& node) {
    const Group* group = node.Find<Group>();
    return group && group->IsEnabled() ? group : nullptr;
}

// Walks from the node itself up to the root; one enabled group that refuses is enough.
bool GroupsAllow(const Node* node, bool Group::* permission) {
    for (; node; node = node->GetParent()) {
        if (const Group* group = FindGroup(*node); group && !(group->*permission)) return false;
    }
    return true;
}

// A canvas inside another is skipped because it has its own turn in the sorted list; otherwise it
// would be drawn twice.
bool BelongsToParentCanvas(const Node& child) { return child.IsActiveSelf() && !Canvas::IsOn(child); }

Box* HitTree(const Node& node, Vec2 pointInParent) {
    // A scale of 0 has no inverse, and nothing of the node can be seen.
    if (node.scale.x == 0 || node.scale.y == 0) return nullptr;
    if (const Group* group = FindGroup(node); group && !group->takesTaps) return nullptr;

    const Vec2 point = node.GetLocalTransform().Inverse().Apply(pointInParent);
    Box* const box = node.Find<Box>();
    const bool isInside = box && box->GetRect().Contains(point);
    // Clipped children cannot be hit outside the box. Without clipping they can, so the search
    // goes on even when the point misses the parent.
    if (box && box->clips && !isInside) return nullptr;

    const auto children = node.GetChildren();
    // Later children lie on top, and children lie above their parent's box, which is therefore
    // tried last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!BelongsToParentCanvas(**child)) continue;
        if (Box* hit = HitTree(**child, point)) return hit;
    }
    // Group::interactable plays no part here: a locked control still takes the tap, and
    // Button::Click then declines it.
    return isInside && box->takesTaps && box->IsEnabled() ? box : nullptr;
}

void DrawContents(const Node& node, Brush brush) {
    Box* const box = node.Find<Box>();
    const bool drawsBox = box && box->IsEnabled();
    if (drawsBox) {
        // The brush is this call's own copy, so the change reaches the box and its children but
        // not its siblings.
        box->Restyle(brush);
        box->Draw(brush);
    }

    const bool clips = box && box->clips;
    if (clips) brush.painter.PushClip(brush.toScreen, box->GetRect());
    for (Drawable* drawable : node.FindAll<Drawable>()) {
        if (drawable->IsRunning()) drawable->Draw(brush.painter, {CanvasToScreen(), brush.toScreen, 1});
    }
    for (const auto& child : node.GetChildren()) {
        if (!BelongsToParentCanvas(*child)) continue;
        DrawTree(*child, {brush.painter, brush.toScreen * child->GetLocalTransform(), brush.tint});
    }
    if (clips) brush.painter.PopClip();

    // After PopClip, so this box's own clipping does not cut off what it draws on top.
    if (drawsBox) box->DrawOverChildren(brush);
}

}  // namespace

Interface::Interface() {
    OnPhase(Phase::Layout).Add(*this, [this] { LayOut(Search::Active); });
    // A new scene is drawn before it has had a layout phase.
    OnSceneLoaded().Add(*this, [this](Node&) { LayOut(Search::All); });
    GetDisplay().onDrawInterface.Add(*this, &Interface::Draw);
}

std::vector<Canvas*> Interface::GetCanvases() const {
    std::vector<Canvas*> running;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->IsRunning()) running.push_back(canvas.Get());
    }
    // The sort is stable, so canvases of equal order keep their order in canvases_.
    std::stable_sort(running.begin(), running.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return running;
}

void Interface::LayOut(Search search) {
    // Dropped first, because the loop uses each reference without testing it.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : canvases_) {
        if (search == Search::All || canvas->IsRunning()) Layout::Run(canvas->GetNode(), search);
    }
}

Box* Interface::HitTest(Vec2 pixels) const {
    const Vec3 point = CanvasToScreen().Inverse().Apply(pixels);
    const std::vector<Canvas*> canvases = GetCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Node& node = (*canvas)->GetNode();
        const Node* parent = node.GetParent();
        // Starts at the parent, as HitTree checks the canvas's own group. HitTree also expects the
        // point in the parent's space, hence the conversion below.
        if (!GroupsAllow(parent, &Group::takesTaps)) continue;
        if (Box* hit = HitTree(node, (parent ? parent->ToLocal(point) : point).XY())) return hit;
    }
    return nullptr;
}

void Interface::Draw(Painter& painter) const {
    for (const Canvas* canvas : GetCanvases()) {
        const Node& node = canvas->GetNode();
        // Only the groups above the canvas: DrawTree applies the canvas's own, and counting it
        // here too would turn an alpha of 0.5 into 0.25.
        painter.opacity = node.GetParent() ? GetOpacity(*node.GetParent()) : 1;
        DrawTree(node, {painter, CanvasToScreen() * node.GetWorldTransform(), kWhite});
    }
    painter.opacity = 1;
}

// The brush must already include the node's transform. Opacity is shared through the painter, so
// it is multiplied here and put back for the next sibling; at 0 the whole subtree is skipped.
void DrawTree(const Node& node, Brush brush) {
    const float outerOpacity = brush.painter.opacity;
    if (const Group* group = FindGroup(node)) brush.painter.opacity *= Clamp01(group->alpha);
    if (brush.painter.opacity > 0) DrawContents(node, brush);
    brush.painter.opacity = outerOpacity;
}

float GetOpacity(const Node& node) {
    const Group* group = FindGroup(node);
    return (group ? Clamp01(group->alpha) : 1) * (node.GetParent() ? GetOpacity(*node.GetParent()) : 1);
}

bool GroupsAllowUse(const Node& node) { return GroupsAllow(&node, &Group::interactable); }

}  // namespace rt::ui
