/*
 * Runs a tour on a canvas of its own, sorted above the screen that it explains. `Play` ties the
 * runner's life to a script, and each `WaitButtonClicked` in that script lays a likeness of one
 * button under the spotlight and waits for its tap. The original button stays where it is.
 */
#include "dialogs/spotlight/Tutorial.hpp"

#include "dialogs/spotlight/Spotlight.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane::UI {
namespace {

/// Above every canvas of a scene.
constexpr int kSortOrder = 99;

}  // namespace

void Tutorial::Build(rt::Node& node) {
    auto& runner = node.Add<Tutorial>();
    runner.m_Canvas = rt::ui::AddCanvas(node, "Canvas", kSortOrder);
    runner.m_Background = Spotlight::AddTo(*runner.m_Canvas);
}

Tutorial& Tutorial::Create() { return rt::Instantiate<Tutorial>(rt::LoadTemplate(kResource)); }

void Tutorial::Play(const rt::Task<>& script) {
    rt::ReportIfFaulted(script);
    script.OnDone({*this, &Tutorial::Finish});
}

void Tutorial::Finish() {
    rt::log::Info("{}", GetNode().name);
    GetNode().Destroy();
}

rt::Task<> Tutorial::WaitButtonClicked(std::string_view buttonName) {
    return WaitButtonClicked(TutorialButton::Find(TutorialButtons, buttonName));
}

rt::Task<> Tutorial::WaitButtonClicked(rt::Ref<TutorialButton> buttonOriginal) {
    if (!buttonOriginal) co_return;
    const rt::Vec3 position = buttonOriginal->GetNode().GetWorldPosition();
    rt::log::Info("({}, {}, {})", position.x, position.y, position.z);

    auto& copy = rt::ui::AddLikeness(*m_Background, buttonOriginal->GetName(), buttonOriginal->GetButton());
    // The likeness removes itself when it is tapped. The wait below still ends, since its loop
    // stops on the tap as well as on a button that is gone.
    copy.OnClick(copy, [&copy] { copy.GetNode().Destroy(); });
    co_await m_Background->HoldUntilClicked(copy);
    co_await m_Background->Release();
}

}  // namespace Tolvane::UI
