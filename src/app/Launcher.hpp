#pragma once

#include <exception>

#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class ConversionTimeSpend;

/// Runs the start-up behind a progress bar, then leaves for the main menu or, on the first launch, the tutorial. A
/// start-up that fails is shown as such, with a way to quit.
class Launcher final : public rt::Component {
public:
    /// The width of the full bar.
    static constexpr float kBarWidth = 520;

    rt::Ref<rt::ui::Box> progress;
    rt::Ref<rt::ui::Label> progressPercent;
    rt::Ref<rt::ui::Label> versionText;
    rt::Ref<ConversionTimeSpend> m_ConversionTimeSpend;
    /// Shown in place of the bar when the start-up fails, with the reason in `failureReason`.
    rt::Ref<rt::Node> failurePanel;
    rt::Ref<rt::ui::Label> failureReason;

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    /// For a launcher that waits for the player instead of leaving by itself.
    void OnPlayButtonClicked();

private:
    void ShowProgress(float share);
    void ShowFailure(const std::exception_ptr& fault);
    void GoToMenuScene();

    rt::Task<> serviceReadiness;

    bool isServiceReady = false;
    bool isDone = false;
    bool isTownPrepared = false;
};

}  // namespace Tolvane
