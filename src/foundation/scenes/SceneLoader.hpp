#pragma once

#include <string>

#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/Service.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {

class Loading;

/// Changes the scene, and holds the overlay that covers the longer changes.
class SceneLoader : public Service {
public:
    static constexpr RegisterService kService{"SceneLoader"};

    /// Empty until the start-up has ended.
    rt::Ref<Tolvane::Loading> Loading;

    /// Replaces the current scene, and finishes when the new one has woken.
    virtual rt::Task<> LoadScene(std::string sceneName) = 0;

    /// The same, yielding the new scene's first active `T`, or an empty handle.
    template <class T>
    rt::Task<rt::Ref<T>> LoadScene(std::string sceneName) {
        co_await LoadScene(std::move(sceneName));
        co_return rt::FindInScenes<T>();
    }
};

/// Loads the scenes that are registered with the runtime.
class DefaultSceneLoader final : public SceneLoader {
public:
    using SceneLoader::LoadScene;

    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    rt::Task<> LoadScene(std::string sceneName) override {
        return rt::LoadSceneAsync(std::move(sceneName))->WhenDone();
    }
};

}  // namespace Tolvane
