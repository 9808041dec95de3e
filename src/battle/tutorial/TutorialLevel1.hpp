#pragma once

#include <string>

#include "battle/tutorial/Lesson.hpp"
#include "foundation/Enums.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// A new player's first lesson: buy miners, recruit swordsmen, attack.
class TutorialLevel1 final : public Lesson {
public:
    static constexpr int kMinerTarget = 4;
    static constexpr int kSwordsmanTarget = 8;

    static TutorialLevel1& AddTo(LevelScene& screen, const BattleHud& hud);

    void Play();

private:
    /// The greeting. After a "No" it never ends: the match is left.
    rt::Task<> Step1();
    rt::Task<> Step2();
    rt::Task<> Step3();
    rt::Task<> Step4();

    /// Shows a message box with the game paused, and ends when it has closed.
    rt::Task<> ShowMeassageAsync(std::string message);
    /// Shows the overlay until the player has ordered that many more units of the type.
    rt::Task<> AskForOrders(LessonOverlay& overlay, EntityType type, int target);

    rt::Ref<rt::ui::Canvas> m_Canvas;
    rt::Ref<LessonOverlay> m_Step2Widget;
    rt::Ref<LessonOverlay> m_Step3Widget;
    rt::Ref<LessonOverlay> m_Step4Widget;
};

}  // namespace Tolvane
