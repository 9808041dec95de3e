#pragma once

#include <string>
#include <vector>

#include "dialogs/spotlight/TutorialButton.hpp"
#include "runtime/tasks/Routine.hpp"

namespace Tolvane {
class Spotlight;
}

namespace Tolvane::Tutorial {

/// The lessons' greeting is the same in every language, as the tutorial's own messages are.
inline constexpr char kLessonGreeting[] = "Welcome to Tolvane Battle!\nDo you want to play this Tutorial!";

/// What the lesson asks of the battle screen and its level.
class ILessonBattle {
public:
    virtual ~ILessonBattle() = default;

    virtual void OnQuit() = 0;
    virtual void EnemyAttack() = 0;
    /// The health of the player's statue, as a share of its maximum.
    virtual float GetStatueHealthShare() const = 0;
};

/// One link of a chain of highlighted buttons.
struct TutorialData {
    std::string description;
    rt::Ref<rt::ui::Button> button;
    /// Seconds of real time before the next link.
    float timeNextStep = 0;
};

/// A battle's lesson, which spotlights the real buttons of the HUD in a fixed order, and a chain of highlights that is
/// given as data.
class Tutorial final : public rt::Component {
public:
    /// Where the greeting opens.
    rt::Ref<rt::ui::Canvas> m_Canvas;
    rt::Ref<ILessonBattle> m_LevelScene;
    std::vector<TutorialData> datas;
    std::vector<rt::Ref<TutorialButton>> m_TutorialButtons;

    /// Adds the runner and its dimmer to a canvas that lies above the HUD.
    static Tutorial& AddTo(rt::ui::Canvas& canvas);

    void StartTutorial() { Run(); }
    /// Lifts the button itself above the dimmer until it is tapped. Ends at once when there is none.
    rt::Task<> WaitButtonClicked(rt::Ref<TutorialButton> button);

    /// Does nothing for null.
    void Show(const TutorialData* data);
    void Complete(const TutorialData& data);
    void ShowTutorialPanel(bool isShow);
    /// Whether the chain's last highlight has faded out.
    bool IsComplete() const { return isComplete; }

private:
    rt::Routine Run();
    /// Answers whether the player wants the lesson.
    rt::Task<bool> Step1();
    rt::Task<> Step2();
    rt::Task<> Highlight(std::string_view buttonName);
    const TutorialData* GetCurrentData() const { return currentStep < datas.size() ? &datas[currentStep] : nullptr; }

    rt::Ref<Spotlight> tutorialBG;
    std::size_t currentStep = 0;
    bool isComplete = false;
};

}  // namespace Tolvane::Tutorial
