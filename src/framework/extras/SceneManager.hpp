#pragma once

#include <string>

#include "framework/core/ServiceLocator.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Kolbrin {

/// Loads a scene in place of the current one and hands back its controller.
class ISceneManager : public Service {
public:
    static constexpr ServiceAttribute kService{"ISceneManager"};

    /// Fails when the scene has no active `T`.
    template <typename T>
    rt::Task<rt::Ref<T>> LoadScene(std::string sceneName) {
        co_await Load(std::move(sceneName));
        if (T* controller = rt::FindInScenes<T>()) co_return controller;
        throw std::invalid_argument("sceneName");
    }

private:
    virtual rt::Task<> Load(std::string sceneName) = 0;
};

class SceneManager final : public ISceneManager {
    rt::Task<> Load(std::string sceneName) override { return rt::LoadSceneAsync(std::move(sceneName))->WhenDone(); }
};

}  // namespace Kolbrin
