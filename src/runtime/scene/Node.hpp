#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.hpp"
#include "runtime/core/Ref.hpp"
#include "runtime/scene/Component.hpp"

namespace rt {

/// Fills a new node with components and children. None of them wakes before the outermost builder has returned,
/// so it can set their fields and wire them to each other in any order.
using Builder = std::function<void(Node&)>;

/// What a node keeps when it changes its parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// Whether a search also looks at nodes that are not active.
enum class Search { Active, All };

/// A place in the scene tree. It owns its children and components.
/// What a step reads of a node, its placement, parent, activity and the version of its components, lies in its
/// first cache line, which the alignment keeps whole.
class alignas(64) Node final : public Object {
public:
    // Relative to the parent; y is up and the rotation is in degrees, counter-clockwise.
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};

private:
    /// Beside the placement, so that a component's look-up of another, which checks it, reads the cache line that
    /// a look at the node's position has brought in.
    std::uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false;
    bool doomed_ = false;
    Node* parent_ = nullptr;

public:
    std::string name;
    std::string tag;

    ~Node() override;

    Affine GetLocalTransform() const { return Affine::Place(position.XY(), rotation, scale); }
    Affine GetWorldTransform() const;
    Vec3 GetWorldPosition() const { return parent_ ? parent_->ToWorld(position) : position; }
    void SetWorldPosition(Vec3 world) { position = parent_ ? parent_->ToLocal(world) : world; }
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;

    /// Null for the root of a scene.
    Node* GetParent() const { return parent_; }
    /// Invalid once a child is added, moved or removed: copy it before calling anything that could do so.
    std::span<const std::unique_ptr<Node>> GetChildren() const { return children_; }
    Node& AddChild(std::string childName, const Builder& build = {});
    void SetParent(Node& parent, Keep keep = Keep::LocalPlacement);
    std::size_t GetSiblingIndex() const;
    /// An index past the end makes it the last child.
    void SetSiblingIndex(std::size_t index);
    /// A descendant by its path, such as "Panel/Title", active or not.
    Node* FindChild(std::string_view path) const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    std::string GetPath() const;
    std::string Describe() const override { return GetPath(); }

    /// The node's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on with all its ancestors, and finished by its builder.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame; until then the node carries on.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed_; }

    /// Ends every tween, delayed call, task and routine owned in this subtree: a pool does so between two uses.
    void CancelAllTimers() const;

    /// On an active node the component wakes inside this call.
    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...), HasOwnUpdate<T>()));
    }

    std::span<const std::unique_ptr<Component>> GetComponents() const { return components_; }
    /// Changes whenever a component is added, taken off, enabled or disabled: what was found on the node before
    /// still holds while it stays the same.
    std::uint32_t GetComponentsVersion() const { return componentsVersion_; }

    /// The first component that is a `T` (a class, a base class or an interface), or null.
    template <typename T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As `Find`, for a component that has to be there.
    template <typename T>
    T& Get() const {
        if (T* match = Find<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// Looks at this node and then at its descendants, depth first.
    template <typename T>
    T* FindInTree(Search search = Search::Active) const {
        if (T* match = Find<T>()) return match;
        for (const auto& child : children_) {
            if (search == Search::Active && !child->activeSelf_) continue;
            if (T* match = child->FindInTree<T>(search)) return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindAllInTree(Search search = Search::Active) const {
        std::vector<T*> matches;
        ForEachInTree(search, [&matches](const Node& node) { node.Collect(matches); });
        return matches;
    }

    /// Looks at this node and then at its ancestors.
    template <typename T>
    T* FindAbove() const {
        T* match = Find<T>();
        return match || !parent_ ? match : parent_->FindAbove<T>();
    }

    /// Visits this node and its descendants, depth first. `visit` must not change the tree.
    void ForEachInTree(Search search, const std::function<void(const Node&)>& visit) const;

private:
    friend class Component;
    friend class Stage;

    explicit Node(std::string name) : name(std::move(name)) {}

    /// The class that declares the `OnUpdate()` that `T` runs. Other members named `OnUpdate`, with arguments, are
    /// not candidates, so a class that adds one and brings the base's back in is still seen to inherit it.
    template <typename Declarer>
    static Declarer* DeclarerOfUpdate(void (Declarer::*)());

    /// Only classes with an update of their own are visited in every frame. One that hides its update from view
    /// has declared one.
    template <typename T>
    static constexpr bool HasOwnUpdate() {
        if constexpr (requires { DeclarerOfUpdate(&T::OnUpdate); }) {
            return !std::same_as<decltype(DeclarerOfUpdate(&T::OnUpdate)), Component*>;
        } else {
            return true;
        }
    }

    template <typename T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    Component& Attach(std::unique_ptr<Component> component, bool hasUpdate);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);

    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rt
