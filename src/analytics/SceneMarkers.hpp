#pragma once

#include "analytics/tracking/Module.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// Sits on a root node of its scene, and takes a name off the screen stack when that scene ends.
class SceneMarker : public rt::Component {
public:
    void OnDestroy() override { Module::Tracking().ScreenPopAll(); }
};

class SceneLauncher final : public SceneMarker {};
class SceneLevel final : public SceneMarker {};
class SceneLobby final : public SceneMarker {};
class SceneMainMenu final : public SceneMarker {};

}  // namespace Tolvane
