/*
 * Callers queue components and nodes through the public methods, and the private phase handlers
 * work those queues off later.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/Node.hpp"

namespace rt {

/// Holds the two scene trees and calls their components' hooks frame by frame. Games use Scenes.hpp instead.
class Stage final : public Object {
public:
    Stage();

    Node& GetSceneRoot() const { return *scene_; }
    Node& GetPersistentRoot() const { return *persistent_; }

    // An empty `build` leaves an empty, active scene.
    void ReplaceScene(std::string name, const Builder& build);

    void AwaitStart(Component& component) { toStart_.emplace_back(component); }
    // Sets the listed mark without testing it; a component listed twice would be updated twice a
    // frame.
    void ListForUpdates(Component& component);
    void Doom(Node& node) { doomedNodes_.emplace_back(node); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }

private:
    static std::unique_ptr<Node> MakeRoot(std::string name);
    static void Retire(Node& node);

    void RunStartHooks();
    void RunUpdates();
    void DestroyDoomed();
    void EndRun();

    // Declared before `scene_`, so it is destroyed after it.
    std::unique_ptr<Node> persistent_;
    std::unique_ptr<Node> scene_;
    // These lists own nothing, and each entry is tested before use, since its target may go while
    // it waits.
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace rt
