#pragma once

#include "battle/tutorial/Lesson.hpp"

namespace Tolvane {

class BoosterContainer;

/// A lesson of the ordinary battle scene. It runs only in its own level, from when the match has been built.
class LevelLesson : public Lesson {
public:
    bool IsEnable() const;

    void OnWake() override;
    void OnStart() override;

protected:
    explicit LevelLesson(int level) : level_(level) {}

    virtual std::vector<Step> ListSteps() = 0;

private:
    int level_;
};

/// Lends the player an Ambush booster when the fighting starts, and shows the way to it.
class TutoroalLevel2 final : public LevelLesson {
public:
    TutoroalLevel2() : LevelLesson(2) {}

    /// For a screen with boosters.
    static TutoroalLevel2& AddTo(LevelScene& screen, const BattleHud& hud);

    rt::Signal<> EventBoosterButtonClicked;
    rt::Signal<> EventBoosterAmbushClicked;

    void OnBoosterButtonClicked() const { EventBoosterButtonClicked(); }
    void OnBoosterAmbushClicked() const { EventBoosterAmbushClicked(); }

private:
    std::vector<Step> ListSteps() override;
    rt::Task<> Wait();
    rt::Task<> Step1();
    rt::Task<> Step2();

    rt::Ref<BoosterContainer> m_BoosterContainer;
    rt::Ref<LessonOverlay> m_WidgetTutorialLevel2Step1;
    rt::Ref<LessonOverlay> m_WidgetTutorialLevel2Step2;
};

/// Teaches retreating from an attack, and striking back once two of the attackers have fallen.
class TutoroalLevel3 final : public LevelLesson {
public:
    TutoroalLevel3() : LevelLesson(3) {}

    static TutoroalLevel3& AddTo(LevelScene& screen, const BattleHud& hud);

private:
    std::vector<Step> ListSteps() override;
    rt::Task<> Wait();
    rt::Task<> Step1();
    rt::Task<> Step2();
    rt::Task<> Step3();

    /// Over the Retreat button.
    rt::Ref<LessonOverlay> m_WidgetTutorialLevel2Step1;
    /// Over the Attack button.
    rt::Ref<LessonOverlay> m_WidgetTutorialLevel2Step3;
};

}  // namespace Tolvane
