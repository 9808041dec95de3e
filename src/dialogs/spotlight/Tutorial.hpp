#pragma once

#include <string>
#include <vector>

#include "dialogs/spotlight/TutorialButton.hpp"
#include "runtime/tasks/Task.hpp"

namespace Tolvane {
class Spotlight;
}

namespace Tolvane::UI {

/// Runs another screen's guided tour: points at likenesses of its buttons, one after another, on a canvas of its own.
class Tutorial final : public rt::Component {
public:
    static constexpr const char* kResource = "Prefabs/UI/Tutorial";

    std::vector<rt::Ref<TutorialButton>> TutorialButtons;

    static void Build(rt::Node& node);
    static Tutorial& Create();

    rt::ui::Canvas& GetCanvas() const { return *m_Canvas; }

    /// Destroys the runner when `script`, a coroutine that awaits `WaitButtonClicked`, has ended.
    void Play(const rt::Task<>& script);

    /// Ends at once when there is no such button.
    rt::Task<> WaitButtonClicked(std::string_view buttonName);
    rt::Task<> WaitButtonClicked(rt::Ref<TutorialButton> buttonOriginal);

private:
    void Finish();

    rt::Ref<rt::ui::Canvas> m_Canvas;
    rt::Ref<Spotlight> m_Background;
};

}  // namespace Tolvane::UI
