/*
 * Plays a guided tour and a scripted lesson over a row of three buttons and checks which button
 * answers, in what order, and when game time stands still. The buttons' handlers and the fake
 * battle write to one shared event log, so a single list shows clicks and battle calls in their
 * true order. The fixture records the buttons' places before any lesson starts; the tests tap
 * those places and compare against them afterwards.
 */
#include <gmock/gmock.h>

#include "DialogFixture.hpp"
#include "dialogs/DialogCustom.hpp"
#include "dialogs/spotlight/BattleLesson.hpp"
#include "dialogs/spotlight/Tutorial.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

namespace ui = rt::ui;
using testing::ElementsAre;

class FakeBattle final : public rt::Object, public Tutorial::ILessonBattle {
public:
    explicit FakeBattle(std::vector<std::string>& events) : events_(events) {}

    float health = 1;

    void OnQuit() override { events_.emplace_back("quit"); }
    void EnemyAttack() override { events_.emplace_back("enemy attack"); }
    float GetStatueHealthShare() const override { return health; }

private:
    std::vector<std::string>& events_;
};

// No button is marked "Unknown", and the tour is expected to pass over that name: its test taps
// twice for these three names.
rt::Task<> Tour(rt::Object& /*screen*/, UI::Tutorial& runner) {
    for (const char* name : {"Miner", "Unknown", "Retreat"}) co_await runner.WaitButtonClicked(name);
}

class SpotlightTest : public DialogFixture {
protected:
    SpotlightTest() {
        for (const std::string name : {"Miner", "Retreat", "Reforcement"}) {
            auto& button = ui::AddButton(row, name).Sized(80).OnClick(row, [this, name] { events.push_back(name); });
            buttons.emplace_back(TutorialButton::Mark(button, name));
        }
        RunFrames();
        for (const auto& button : buttons) places.push_back(button->GetNode().GetWorldPosition().XY());
    }

    Tutorial::Tutorial& AddLesson() {
        auto& lesson = Tutorial::Tutorial::AddTo(ui::AddCanvas(rt::SceneRoot(), "Front", 1));
        lesson.m_Canvas = ui::AddCanvas(rt::SceneRoot(), "Dialogs", 2, kLevelSceneTag);
        lesson.m_LevelScene = battle;
        lesson.m_TutorialButtons = buttons;
        return lesson;
    }

    // The greeting must be absent at 2.9 s and present at 3.4 s. Choice 0 is "Yes" and 1 is "No",
    // in the order in which the tree lists the buttons.
    void StartLessonAndAnswer(std::size_t choice) {
        AddLesson().StartTutorial();
        RunSeconds(2.9f);
        ASSERT_FALSE(rt::FindInScenes<DialogCustom>());
        RunSeconds(0.5f);
        Tap(rt::SceneRoot().FindAllInTree<ButtonCustom>().at(choice)->GetNode());
        RunSeconds(0.5f);
    }

    /// Only the button in the light may answer.
    void TapAllWhileFrozen() {
        EXPECT_EQ(GetTimeScale(), 0);
        // Goes from the last button to the first until a tap adds an event. With "Miner" lit,
        // "Reforcement" and "Retreat" are tapped before it, so one that answered out of turn would
        // show up in the log. Stopping there keeps this round from tapping the next step's button.
        for (auto place = places.rbegin(); place != places.rend(); ++place) {
            const std::size_t before = events.size();
            TapAt(*place);
            if (events.size() > before) break;
        }
        RunSeconds(2.6f);
    }

    ui::Stack& row = ui::AddRow(canvas, "Row").At(ui::kBottomLeft, 20, 20);
    std::vector<rt::Ref<TutorialButton>> buttons;
    std::vector<rt::Vec2> places;
    FakeBattle battle{events};
};

TEST_F(SpotlightTest, ATourWorksEachButtonOnceAndThenGoes) {
    const rt::Ref<UI::Tutorial> runner = UI::Tutorial::Create();
    runner->TutorialButtons = buttons;
    runner->Play(Tour(canvas, *runner));
    TapAllWhileFrozen();
    TapAllWhileFrozen();
    EXPECT_THAT(events, ElementsAre("Miner", "Retreat"));
    // Nothing here resets the reference, so it turns false only when the runner has gone by
    // itself.
    EXPECT_FALSE(runner);
    EXPECT_EQ(GetTimeScale(), 1);
}

TEST_F(SpotlightTest, TheLessonLeadsThroughTheHudAndPutsItsButtonsBack) {
    StartLessonAndAnswer(0);
    EXPECT_EQ(buttons[1]->GetNode().GetWorldPosition().XY(), places[1]);
    TapAllWhileFrozen();
    TapAllWhileFrozen();
    // Exactly half the health must not bring up the next step; 0.49 must.
    battle.health = 0.5f;
    RunSeconds(1);
    EXPECT_EQ(GetTimeScale(), 1);
    battle.health = 0.49f;
    RunFrames(2);
    TapAllWhileFrozen();

    EXPECT_THAT(events, ElementsAre("Miner", "enemy attack", "Retreat", "Reforcement", "quit"));
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        EXPECT_EQ(buttons[index]->GetNode().GetParent(), &row.GetNode());
        EXPECT_EQ(buttons[index]->GetNode().GetWorldPosition().XY(), places[index]);
    }
}

TEST_F(SpotlightTest, DecliningTheLessonLeavesTheMatch) {
    StartLessonAndAnswer(1);
    EXPECT_THAT(events, ElementsAre("quit"));
    EXPECT_EQ(GetTimeScale(), 1);
}

TEST_F(SpotlightTest, TheGreetingAnswersInEnglishAsItAsks) {
    AddLesson().StartTutorial();
    RunSeconds(3.4f);
    // The dialog is already open when the language changes, and its labels must still read in
    // English.
    rt::SetLocale("de");
    RunFrames();
    std::vector<std::string> labels;
    for (const ButtonCustom* button : rt::SceneRoot().FindAllInTree<ButtonCustom>())
        labels.push_back(button->GetText());
    rt::SetLocale("en");
    EXPECT_THAT(labels, ElementsAre("Yes", "No"));
}

TEST_F(SpotlightTest, TheChainShowsItsLinksAtOnceOrAfterTheirDelay) {
    auto& lesson = AddLesson();
    // The chain's order differs from the row's, and the 2.6 s that follow each tap cover the
    // second link's delay of 1 s.
    lesson.datas = {{.button = buttons[0]->GetButton()},
                    {.button = buttons[2]->GetButton(), .timeNextStep = 1},
                    {.button = buttons[1]->GetButton()}};
    lesson.Show(&lesson.datas[0]);
    for (int link = 0; link < 3; ++link) {
        RunSeconds(0.3f);
        EXPECT_FALSE(lesson.IsComplete());
        TapAllWhileFrozen();
    }
    EXPECT_THAT(events, ElementsAre("Miner", "Reforcement", "Retreat"));
    EXPECT_TRUE(lesson.IsComplete());
    EXPECT_EQ(GetTimeScale(), 1);
}

}  // namespace
}  // namespace Tolvane
