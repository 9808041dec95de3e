/*
 * Runs a lesson's steps one after another as coroutines that check their conditions once a frame,
 * and stops them and destroys the lesson's node when the match is decided.
 */
#include "battle/tutorial/Lesson.hpp"

#include "battle/screen/BattleScreen.hpp"
#include "battle/screen/LevelScene.hpp"
#include "battle/tutorial/LessonOverlays.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {

rt::Node& Lesson::AddNode(const BattleHud& hud, std::string name) {
    return rt::ui::AddArea(*hud.overlays, std::move(name)).Fill().GetNode();
}

void Lesson::OnWake() {
    m_LevelScene->EventMatchDecided.Add(*this, [this] {
        StopRoutines();
        CancelTimers();
        GetNode().Destroy();
    });
}

// Takes the steps by value, so that the closures stay alive in the coroutine across the frames it
// waits.
rt::Routine Lesson::PlayAsync(std::vector<Step> steps) {
    for (const Step& step : steps) co_await step();
}

rt::Task<> Lesson::Until(std::function<bool()> condition) {
    while (!condition()) co_await rt::NextFrame();
}

rt::Task<> Lesson::PointUntil(LessonOverlay& overlay, rt::Signal<>& event) {
    const rt::Object listener;
    bool isWaiting = true;
    event.Add(listener, [&] { isWaiting = false; });
    overlay.SetShown(true);
    co_await Until([&] { return !isWaiting; });
    overlay.SetShown(false);
}

}  // namespace Tolvane
