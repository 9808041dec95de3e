#include "foundation/scenes/Loading.hpp"

#include <algorithm>

#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {
namespace {

constexpr float kFadeSeconds = 0.5f;
/// The delay runs in frames, not seconds: from 1 it takes 51 of them.
constexpr float kDelayPerFrame = 0.02f;
/// Just below where a load that is held back stops.
constexpr float kLoadedProgress = 0.88f;
constexpr float kContentFadeSeconds = 0.2f;

}  // namespace

void Loading::OnStart() {
    ServiceLocator::AddActionRunOnInitCompleted({*this, &Loading::LateInit});
    loadingText->SetKey("loading");
    rt::KeepAcrossScenes(GetNode());
}

void Loading::LateInit() { ServiceLocator::Resolve<SceneLoader>().Loading = *this; }

void Loading::ShowBeforeScene(std::string sceneName, rt::Action callback) {
    if (asyncOperation) return;
    // Checked first, so that a wrong name does not leave the screen covered.
    if (!rt::HasScene(sceneName)) throw std::out_of_range("No scene is registered as " + sceneName);

    GetNode().SetActive(true);
    delayDuration = 1;
    completedCallback = std::move(callback);
    canvasGroup->takesTaps = true;
    FadeTo(1);
    LoadSyncScene(std::move(sceneName));
}

void Loading::CoverForScene(std::string sceneName) {
    if (asyncOperation) return;
    if (!rt::HasScene(sceneName)) throw std::out_of_range("No scene is registered as " + sceneName);

    GetNode().SetActive(true);
    fade_.Kill();
    canvasGroup->alpha = 1;
    canvasGroup->takesTaps = true;
    rt::LoadScene(std::move(sceneName));
}

rt::Routine Loading::LoadSyncScene(std::string sceneName) {
    const std::shared_ptr<rt::SceneLoad> load = rt::LoadSceneAsync(std::move(sceneName));
    load->allowActivation = false;
    asyncOperation = load;
    while (load->GetProgress() < kLoadedProgress) co_await rt::NextFrame();
    rt::log::Info("SceneLoading: Scene load completed");
}

void Loading::OnUpdate() {
    // The figure and the text come in after the backdrop, and go with it.
    if (content) {
        const bool isCovered = canvasGroup->alpha >= 1;
        const float next = content->alpha + rt::GetClock().UnscaledDelta() / kContentFadeSeconds;
        content->alpha = std::min(isCovered ? std::min(next, 1.0f) : content->alpha, canvasGroup->alpha);
    }
    if (delayDuration > 0) {
        delayDuration -= kDelayPerFrame;
    } else if (asyncOperation && asyncOperation->GetProgress() >= kLoadedProgress) {
        std::exchange(asyncOperation, nullptr)->allowActivation = true;
        std::exchange(completedCallback, nullptr)();
    }
}

void Loading::Hide(rt::Action callback) {
    FadeTo(0).OnComplete({*this, [this, callback] {
                              canvasGroup->takesTaps = false;
                              callback();
                          }});
}

bool Loading::IsShowing() const { return canvasGroup->takesTaps; }

rt::Tween Loading::FadeTo(float alpha) {
    fade_.Kill();
    // Unscaled, because a paused battle can be restarted.
    fade_ = rt::tween::Fade(*canvasGroup, alpha, kFadeSeconds).Eased(rt::Ease::InOutSine).In(rt::TimeBase::Unscaled);
    return fade_;
}

}  // namespace Tolvane
