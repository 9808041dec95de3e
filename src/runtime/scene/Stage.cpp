/*
 * Swaps the scene trees and drives component hooks from the run's phases. A component waits in
 * `toStart_` for its start hook, joins `updating_` if it has an update, and is dropped from there
 * once it is gone or paused. Doomed nodes and components are first only noted, then destroyed in
 * the Destruction phase. Trees are retired before they are destroyed, while they still stand.
 */
#include "runtime/scene/Stage.hpp"

#include "runtime/core/Fault.hpp"
#include "runtime/core/Runtime.hpp"

namespace rt {

Stage::Stage() : persistent_(MakeRoot("Persistent")), scene_(MakeRoot("Scene")) {
    OnPhase(Phase::Start).Add(*this, &Stage::RunStartHooks);
    OnPhase(Phase::Update).Add(*this, &Stage::RunUpdates);
    OnPhase(Phase::Destruction).Add(*this, &Stage::DestroyDoomed);
    OnRunEnding().Add(*this, &Stage::EndRun);
}

std::unique_ptr<Node> Stage::MakeRoot(std::string name) {
    std::unique_ptr<Node> root(new Node(std::move(name)));
    root->active_ = true;
    return root;
}

void Stage::ReplaceScene(std::string name, const Builder& build) {
    // The old hooks run while `scene_` still holds their tree. The next line destroys it, before
    // the new one is built.
    Retire(*scene_);
    scene_ = MakeRoot(std::move(name));
    if (!build) return;

    // Stays inactive and marked as building until the whole tree stands; RefreshActivity follows
    // only after that.
    scene_->active_ = false;
    scene_->building_ = true;
    try {
        build(*scene_);
    } catch (...) {
        // Drops the half-built tree and leaves an active, empty root under the same name.
        scene_ = MakeRoot(scene_->name);
        throw;
    }
    scene_->building_ = false;
    scene_->RefreshActivity();
}

void Stage::RunStartHooks() {
    // A start hook may enable more components, which start in the same pass.
    for (std::size_t index = 0; index < toStart_.size(); ++index) {
        Component* component = toStart_[index].Get();
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        if (component->hasUpdate_) ListForUpdates(*component);
        Contain(*component, [component] { component->OnStart(); });
    }
    toStart_.clear();
}

void Stage::ListForUpdates(Component& component) {
    component.isUpdateListed_ = true;
    updating_.emplace_back(component);
}

// The first loop packs the list in order: of four entries with the second gone and the third
// paused, the fourth moves from index 3 to 1 and the list shrinks to 2. A paused component loses
// its listed mark along with its place. One that is merely not running stays listed and is skipped
// below.
void Stage::RunUpdates() {
    std::size_t kept = 0;
    for (std::size_t index = 0, count = updating_.size(); index < count; ++index) {
        if (index + kPrefetchAhead < count) updating_[index + kPrefetchAhead].Prefetch();
        Component* component = updating_[index].Get();
        if (component && !component->updatesPaused_) {
            if (kept != index) updating_[kept] = std::move(updating_[index]);
            ++kept;
        } else if (component) {
            component->isUpdateListed_ = false;
        }
    }
    updating_.resize(kept);
    // Those that an update brings back wait for the next frame.
    for (std::size_t index = 0, count = updating_.size(); index < count; ++index) {
        if (index + kPrefetchAhead < count) updating_[index + kPrefetchAhead].Prefetch();
        Component* component = updating_[index].Get();
        if (component && component->running_ && !component->updatesPaused_)
            Contain(*component, [component] { component->OnUpdate(); });
    }
}

void Stage::Retire(Node& node) {
    // Hooks may add or move nodes, so the subtree is looked at again until nothing in it is left to retire.
    std::vector<Ref<Component>> components;
    do {
        components.clear();
        node.ForEachInTree(Search::All, [&components](const Node& member) {
            for (const auto& component : member.components_) {
                if (!component->retired_) components.emplace_back(*component);
            }
        });
        for (const Ref<Component>& component : components) {
            // An earlier hook in this round may have destroyed the component or moved it out of
            // the tree.
            if (component && component->GetNode().IsInside(node)) component->Retire();
        }
    } while (!components.empty());
}

void Stage::DestroyDoomed() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // The list is emptied before the loop, so what a hook dooms meanwhile lands in a fresh one
        // and the outer loop picks it up.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->Retire();
            Node& node = component->GetNode();
            std::erase_if(node.components_,
                          [doomed = component.Get()](const auto& held) { return held.get() == doomed; });
            ++node.componentsVersion_;
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
            if (!node) continue;
            Retire(*node);
            node->Detach();
        }
    }
}

void Stage::EndRun() {
    // The scene goes first, while the persistent tree still stands for its hooks.
    ReplaceScene("Scene", {});
    Retire(*persistent_);
    persistent_ = MakeRoot("Persistent");
}

}  // namespace rt
