/*
 * Runs a battle's lesson as one coroutine: after a pause it asks whether the player wants it,
 * spotlights HUD buttons in a fixed order if so, and tells the level to quit in either case. A
 * highlighted button is itself moved under the dimmer and goes back after the tap. Apart from
 * that, `Show` and `Complete` walk the chain in `datas` with likenesses of its buttons. Both ways
 * share one spotlight and the global time scale, which they set to 0 and back to 1.
 */
#include "dialogs/spotlight/BattleLesson.hpp"

#include "dialogs/DialogCustom.hpp"
#include "dialogs/spotlight/Spotlight.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane::Tutorial {
namespace {

constexpr float kSecondsBeforeGreeting = 3;
// The lesson goes on only below this share: at exactly 0.5 it still waits.
constexpr float kStatueHealthForReinforcements = 0.5f;

}  // namespace

Tutorial& Tutorial::AddTo(rt::ui::Canvas& canvas) {
    auto& runner = canvas.GetNode().AddChild("Tutorial").Add<Tutorial>();
    runner.tutorialBG = Spotlight::AddTo(runner);
    return runner;
}

rt::Routine Tutorial::Run() {
    co_await rt::Wait(kSecondsBeforeGreeting);
    if (co_await Step1()) co_await Step2();
    m_LevelScene->OnQuit();
}

rt::Task<bool> Tutorial::Step1() {
    const rt::TaskSource<bool> answer;
    DialogCustom& box = DialogCustom::Create();
    const auto answerWith = [&box, answer](bool wantsLesson) {
        return rt::Action(box, [&box, answer, wantsLesson] {
            // The answer is given only once the box has hidden, so the first highlight does not
            // start underneath it.
            box.OnDidHide([answer, wantsLesson] { answer.SetResult(wantsLesson); }).Hide(true);
        });
    };
    // In English, as the greeting is.
    box.Initialize(kLessonGreeting, {{"Yes", answerWith(true)}, {"No", answerWith(false)}});
    box.Show(*m_Canvas, true);
    co_return co_await answer.GetTask();
}

rt::Task<> Tutorial::Step2() {
    // A name that is not in `m_TutorialButtons` is passed over without dimming the screen.
    for (const char* name : {"Miner", "Swordman", "Archer", "Bag", "Attack"}) co_await Highlight(name);
    m_LevelScene->EnemyAttack();
    co_await Highlight("Retreat");
    while (m_LevelScene->GetStatueHealthShare() >= kStatueHealthForReinforcements) co_await rt::NextFrame();
    co_await Highlight("Reforcement");
}

rt::Task<> Tutorial::Highlight(std::string_view buttonName) {
    return WaitButtonClicked(TutorialButton::Find(m_TutorialButtons, buttonName));
}

rt::Task<> Tutorial::WaitButtonClicked(rt::Ref<TutorialButton> button) {
    if (!button) co_return;
    rt::ui::Button& control = button->GetButton();
    rt::Node& node = control.GetNode();
    const bool wasActive = node.IsActiveSelf();
    const rt::Vec2 offset = control.GetOffset();

    // A stand-in keeps the button's place, so that its neighbours in a row do not close up.
    node.SetActive(true);
    rt::ui::LayOut();
    const rt::Ref<rt::Node> standIn =
        rt::ui::AddArea(*node.GetParent(), "StandIn").Sized(control.GetSize().x, control.GetSize().y).GetNode();
    const std::size_t index = node.GetSiblingIndex();
    standIn->SetActive(false);
    rt::ui::Reparent(node, *tutorialBG);
    standIn->SetSiblingIndex(index);
    standIn->SetActive(wasActive && !control.floats);

    tutorialBG->GetNode().SetActive(true);
    co_await tutorialBG->HoldUntilClicked(control);

    // The HUD may have gone during the wait, and `node` and `control` are plain references that
    // would then dangle.
    if (button && standIn) {
        node.SetParent(*standIn->GetParent(), rt::Keep::WorldPlacement);
        node.SetSiblingIndex(standIn->GetSiblingIndex());
        control.SetOffset(offset);
        node.SetActive(wasActive);
    }
    if (standIn) standIn->Destroy();
    co_await tutorialBG->Release();
}

void Tutorial::Show(const TutorialData* data) {
    if (!data) return;
    ShowTutorialPanel(true);
    auto& copy = rt::ui::AddLikeness(*tutorialBG, data->button->GetNode().name, *data->button);
    tutorialBG->PointAt(copy.GetNode());
    copy.OnClick(*this, [this, &copy, step = *data] {
        Complete(step);
        copy.GetNode().Destroy();
    });
}

void Tutorial::Complete(const TutorialData& data) {
    ++currentStep;
    ShowTutorialPanel(false);
    if (!GetCurrentData()) return;
    // With no delay, the next link's fade in replaces the fade out that has just begun, because
    // `FadeTo` kills the group's running tween.
    if (rt::NearlyEqual(data.timeNextStep, 0)) {
        Show(GetCurrentData());
    } else {
        rt::CallAfter(data.timeNextStep, {*this, [this] { Show(GetCurrentData()); }}, rt::TimeBase::Unscaled);
    }
}

void Tutorial::ShowTutorialPanel(bool isShow) {
    if (isShow) {
        tutorialBG->GetNode().SetActive(true);
        // Unlike `HoldUntilClicked`, this freezes the game only when the fade has ended.
        tutorialBG->FadeIn().OnComplete([] { rt::GetClock().timeScale = 0; });
        return;
    }
    rt::GetClock().timeScale = 1;
    tutorialBG->FadeOut().OnComplete({*this, [this] {
                                          tutorialBG->GetNode().SetActive(false);
                                          // `Complete` has already moved `currentStep` on. With
                                          // two links, this gives false after the first and true
                                          // after the second.
                                          isComplete = !GetCurrentData();
                                      }});
}

}  // namespace Tolvane::Tutorial
