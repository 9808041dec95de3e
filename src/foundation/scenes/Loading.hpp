#pragma once

#include <memory>
#include <string>

#include "runtime/tasks/Routine.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace rt {
class Rig;
class SceneLoad;
}  // namespace rt

namespace Tolvane {

/// The overlay that covers the change to a battle scene. There is one for the whole run, held by the `SceneLoader`.
class Loading final : public rt::Component {
public:
    rt::Ref<rt::ui::Group> canvasGroup;
    rt::Ref<rt::Rig> skeletonGraphic;
    rt::Ref<rt::ui::Label> loadingText;
    /// The figure and the text, which come in only once the backdrop has nearly covered the screen: over a screen
    /// that shows a loading picture of its own, two half-seen pictures would stand on top of each other.
    rt::Ref<rt::ui::Group> content;

    /// Fades in and loads the scene. `callback` runs just before the old scene goes. While one load is under way,
    /// a request for another is ignored.
    void ShowBeforeScene(std::string sceneName, rt::Action callback = {});
    /// For a screen that is a cover of its own, as the launcher is: covers it at once, without a fade or a delay, and
    /// opens the scene at the end of the frame. `Hide` uncovers it again.
    void CoverForScene(std::string sceneName);
    /// Fades out; the new scene calls this when it is set up.
    void Hide(rt::Action callback = {});

    /// From `ShowBeforeScene` until it has faded out.
    bool IsShowing() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void LateInit();
    rt::Routine LoadSyncScene(std::string sceneName);
    rt::Tween FadeTo(float alpha);

    rt::Action completedCallback;
    std::shared_ptr<rt::SceneLoad> asyncOperation;
    float delayDuration = 0;
    rt::Tween fade_;
};

}  // namespace Tolvane
