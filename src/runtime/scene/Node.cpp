/*
 * Keeps the scene tree: who owns whom, where nodes are, and which of them are active. Adding a
 * child, changing the parent or switching a node ends in `RefreshActivity`, which first updates
 * the cached `active_` flags down the subtree and then refreshes the components concerned.
 * `Destroy` only hands the node to the stage.
 */
#include "runtime/scene/Node.hpp"

#include <algorithm>

#include "runtime/core/Global.hpp"
#include "runtime/scene/Stage.hpp"

namespace rt {

Node::~Node() {
    EndLife();
    for (const auto& component : components_) component->EndLife();
    children_.clear();
    while (!components_.empty()) {
        // Taken out of the list before it is destroyed, last one first, so a destructor that
        // searches this node does not find its own component.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
        ++componentsVersion_;
    }
}

Affine Node::GetWorldTransform() const {
    return parent_ ? parent_->GetWorldTransform() * GetLocalTransform() : GetLocalTransform();
}

Vec3 Node::ToWorld(Vec3 local) const {
    for (const Node* node = this; node; node = node->parent_) {
        // Rotation and scale act on x and y only; z is a plain sum of the positions up the tree.
        local = {node->GetLocalTransform().Apply(local.XY()), local.z + node->position.z};
    }
    return local;
}

Vec3 Node::ToLocal(Vec3 world) const {
    // The outermost ancestor is undone first, so `world` arrives here in the parent's space.
    if (parent_) world = parent_->ToLocal(world);
    if (rotation == 0 && scale == Vec2{1, 1}) return world - position;
    return {GetLocalTransform().Inverse().Apply(world.XY()), world.z - position.z};
}

Node& Node::AddChild(std::string childName, const Builder& build) {
    Node& child = *children_.emplace_back(new Node(std::move(childName)));
    child.parent_ = this;
    if (build) {
        // Keeps `active_` false for the child, and so for all that the builder puts below it,
        // until the builder has returned.
        child.building_ = true;
        try {
            build(child);
        } catch (...) {
            // The returned owner is dropped at once, which destroys the half-built child.
            child.Detach();
            throw;
        }
        child.building_ = false;
    }
    child.RefreshActivity();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto slot = siblings.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex());
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == parent_) return;
    if (!parent_) throw std::logic_error("The root of a scene cannot be moved");
    if (parent.IsInside(*this)) throw std::logic_error(GetPath() + " cannot be moved into itself");

    if (keep == Keep::WorldPlacement) {
        // Leads from the old parent's space to the new one's. It and the position need the old
        // `parent_`, so they come before `Detach`.
        const Affine change = parent.GetWorldTransform().Inverse() * parent_->GetWorldTransform();
        position = parent.ToLocal(GetWorldPosition());
        if (change.xAxis.y == 0 && change.yAxis.x == 0) {
            // Without a turn the factors keep their signs, so a mirrored node stays mirrored. From
            // a parent of scale 2 to one of scale 1, a scale of 1 becomes 2.
            scale = scale * Vec2{change.xAxis.x, change.yAxis.y};
        } else {
            rotation += std::atan2(change.xAxis.y, change.xAxis.x) / kRadiansPerDegree;
            scale = scale * Vec2{change.xAxis.Length(), change.yAxis.Length()};
        }
    }
    parent.children_.push_back(Detach());
    // Has to follow `Detach`, which clears `parent_`.
    parent_ = &parent;
    RefreshActivity();
}

std::size_t Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<std::size_t>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
    Node* const parent = parent_;
    if (!parent) return;
    std::unique_ptr<Node> self = Detach();
    // Counted without the node itself, so the index is its final place: the first of three
    // children, moved to 2, ends up last.
    const auto slot = static_cast<std::ptrdiff_t>(std::min(index, parent->children_.size()));
    parent->children_.insert(parent->children_.begin() + slot, std::move(self));
    parent_ = parent;
}

Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so if the first "Panel" has no "Title", the search goes on to
        // the next.
        if (Node* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::string Node::GetPath() const { return parent_ ? parent_->GetPath() + "/" + name : name; }

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// The whole subtree changes before any hook runs, so that a hook never sees it half switched.
void Node::RefreshActivity() {
    // Held by `Ref` and tested before use, because an earlier hook may have ended a component in
    // the list.
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !building_ && (!parent_ || parent_->active_);
    // Descendants depend on this node only through `active_`, so if it stays the same, the subtree
    // does too.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (const auto& child : children_) child->UpdateActiveFlags(affected);
}

void Node::Destroy() {
    if (!parent_) throw std::logic_error("The root of a scene goes only with its scene");
    // Only the first call reaches the stage.
    if (!std::exchange(doomed_, true)) Global<Stage>().Doom(*this);
}

void Node::CancelAllTimers() const {
    CancelTimers();
    for (const auto& component : components_) {
        component->CancelTimers();
        component->StopRoutines();
    }
    for (const auto& child : children_) child->CancelAllTimers();
}

void Node::ForEachInTree(Search search, const std::function<void(const Node&)>& visit) const {
    visit(*this);
    for (const auto& child : children_) {
        // Tests the child's own switch, so a search that starts below an inactive ancestor still
        // finds nodes.
        if (search == Search::All || child->activeSelf_) child->ForEachInTree(search, visit);
    }
}

Component& Node::Attach(std::unique_ptr<Component> component, bool hasUpdate) {
    Component& attached = *components_.emplace_back(std::move(component));
    ++componentsVersion_;
    attached.node_ = this;
    attached.hasUpdate_ = hasUpdate;
    // Comes last because it reads `node_` and may run hooks. `attached` stays valid if these add
    // components, as the list holds pointers.
    attached.Refresh();
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(GetPath() + " has no " + ShortTypeName(type));
}

}  // namespace rt
