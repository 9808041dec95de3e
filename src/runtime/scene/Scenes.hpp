#pragma once

#include <memory>
#include <string>

#include "runtime/core/Signal.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/tasks/Task.hpp"

namespace rt {

/// The root of the current scene; it carries the scene's name.
Node& SceneRoot();

/// The root of what outlives scene changes.
Node& PersistentRoot();

/// Moves `node` under `PersistentRoot`.
void KeepAcrossScenes(Node& node);

/// The first `T` on an active node, in the current scene or among what outlives it.
template <typename T>
T* FindInScenes() {
    T* match = SceneRoot().FindInTree<T>();
    return match ? match : PersistentRoot().FindInTree<T>();
}

/// `build` is handed the scene's root each time the scene is loaded.
void RegisterScene(std::string name, Builder build);
bool HasScene(std::string_view name);

/// A scene on its way in. At the end of a frame in which it is ready and allowed to, the old scene is destroyed,
/// and only then is the new one built and woken.
class SceneLoad {
public:
    /// The progress of a load that waits only for `allowActivation`.
    static constexpr float kReady = 0.9f;

    bool allowActivation = true;

    float GetProgress() const { return progress_; }
    bool IsDone() const { return progress_ == 1; }

    /// Finishes after the new scene has woken, before its start hooks.
    Task<> WhenDone() const { return done_.GetTask(); }

private:
    friend class SceneChanger;

    std::string name_;
    float progress_ = 0;
    TaskSource<> done_;
};

/// Replaces the current scene, at the end of the next frame at the earliest. Throws for an unknown name.
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name);

/// Replaces the current scene at the end of this frame. Throws for an unknown name.
void LoadScene(std::string name);

/// Raised with the new scene's root once it has woken.
Signal<Node&>& OnSceneLoaded();

}  // namespace rt
