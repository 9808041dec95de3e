#pragma once

#include <functional>
#include <vector>

#include "runtime/tasks/Routine.hpp"
#include "runtime/ui/Box.hpp"

namespace Tolvane {

class LessonOverlay;
class LevelScene;
struct BattleHud;

/// Steps that run inside a match and wait for what the player does. A lesson's node holds its overlays, and goes as
/// soon as the match is decided, so that nothing of it can open over the result.
///
/// A step subscribes in the name of a local `rt::Object`, so that its subscriptions end with it.
class Lesson : public rt::Component {
public:
    void OnWake() override;

protected:
    using Step = std::function<rt::Task<>()>;

    /// Adds a `T`, on a node of its own among the HUD's overlays.
    template <std::derived_from<Lesson> T>
    static T& Add(LevelScene& screen, const BattleHud& hud) {
        T& lesson = AddNode(hud, rt::ShortTypeName(typeid(T))).template Add<T>();
        lesson.m_LevelScene = screen;
        return lesson;
    }

    /// Runs each step to its end before the next.
    rt::Routine PlayAsync(std::vector<Step> steps);

    /// Looks once a frame, also while the game is paused.
    rt::Task<> Until(std::function<bool()> condition);
    /// Shows the overlay until `event` is raised.
    rt::Task<> PointUntil(LessonOverlay& overlay, rt::Signal<>& event);

    rt::Ref<LevelScene> m_LevelScene;

private:
    static rt::Node& AddNode(const BattleHud& hud, std::string name);
};

}  // namespace Tolvane
