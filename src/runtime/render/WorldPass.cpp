/*
 * Walks both scene trees, lists the running drawables with a depth and a transform, and draws them
 * from back to front. `Draw` and `ListInOrder` each rebuild the list through `Collect`, so neither
 * relies on an earlier call.
 */
#include "runtime/render/WorldPass.hpp"

#include <tuple>

#include "runtime/core/Fault.hpp"
#include "runtime/scene/Scenes.hpp"

namespace rt {

void WorldPass::Collect() {
    items_.clear();
    Gather(SceneRoot(), {}, 0, std::nullopt);
    Gather(PersistentRoot(), {}, 0, std::nullopt);

    // Layers rise, while y and z are swapped between the two sides and so fall: within a layer, y
    // 5 is drawn before y 2, which covers it. Members of a group share the whole depth, `found`
    // included, so nothing outside comes between them and their own layers decide.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.depth.layer, b.depth.y, b.depth.z, a.depth.found, a.drawable->layer) <
               std::tie(b.depth.layer, a.depth.y, a.depth.z, b.depth.found, b.drawable->layer);
    });
}

std::vector<const Drawable*> WorldPass::ListInOrder() {
    Collect();
    std::vector<const Drawable*> order;
    order.reserve(items_.size());
    for (const Item& item : items_) order.push_back(item.drawable);
    return order;
}

void WorldPass::Draw(Painter& backdrop, Painter& foreground, const Affine& worldToScreen) {
    Collect();
    for (const Item& item : items_) {
        Painter& painter = item.depth.layer < 0 ? backdrop : foreground;
        Contain(*item.drawable,
                [&] { item.drawable->Draw(painter, {worldToScreen, worldToScreen * item.nodeToWorld}); });
    }
}

void WorldPass::Gather(const Node& node, const Affine& parentToWorld, float parentZ, std::optional<Depth> group) {
    // A node with a `DrawableHost` is left out together with everything below it.
    if (!node.IsActive() || node.Find<DrawableHost>()) return;

    const Affine nodeToWorld = parentToWorld * node.GetLocalTransform();
    const float z = parentZ + node.position.z;
    const auto depthHere = [&](int layer, float sortOffset) {
        return Depth{layer, nodeToWorld.origin.y + sortOffset, z, items_.size()};
    };

    // The outermost group wins; one nested inside it has no effect.
    if (const DrawGroup* own = group ? nullptr : node.Find<DrawGroup>()) group = depthHere(own->layer, own->sortOffset);
    for (const auto& component : node.GetComponents()) {
        if (!component->IsRunning()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            items_.push_back({group.value_or(depthHere(drawable->layer, drawable->sortOffset)), drawable, nodeToWorld});
        }
    }
    for (const auto& child : node.GetChildren()) Gather(*child, nodeToWorld, z, group);
}

}  // namespace rt
