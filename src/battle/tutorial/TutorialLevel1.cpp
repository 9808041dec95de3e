/*
 * Leads a new player through the first match: a greeting, then miners, swordsmen and the attack.
 * Play hands the four steps to PlayAsync, and each is a coroutine that waits for a closed box, a
 * number of orders or an event of the level view. What the handlers count or flag lives in locals
 * of the coroutine frames, so a step leaves no state behind in the lesson.
 */
#include "battle/tutorial/TutorialLevel1.hpp"

#include "battle/hud/CreateButton.hpp"
#include "battle/screen/BattleScreen.hpp"
#include "battle/screen/LevelScene.hpp"
#include "battle/tutorial/LessonOverlays.hpp"
#include "dialogs/DialogCustom.hpp"
#include "dialogs/spotlight/BattleLesson.hpp"
#include "engine/entities/Sword.hpp"
#include "foundation/screen/CornerMenus.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

/// A button that closes the box, resuming the game, and then runs `action`. Its label is English, as the words of the
/// box are: the tutorial speaks one language.
DialogCustom::Choice Closing(DialogCustom& box, const char* label, rt::Action action) {
    // The action is added to the box's hide actions before the fade starts. It therefore runs
    // after the fade, when the box has already tried to resume the game, and while the box still
    // exists.
    return {label, {box, [&box, action] { box.OnDidHide(action).Hide(true); }}};
}

}  // namespace

TutorialLevel1& TutorialLevel1::AddTo(LevelScene& screen, const BattleHud& hud) {
    auto& self = Add<TutorialLevel1>(screen, hud);
    // Miner and swordsman are picked by position, so this relies on the order of the create
    // buttons.
    rt::ui::Button& miner = *screen.createButtons[0]->trainButton;
    rt::ui::Button& swordsman = *screen.createButtons[1]->trainButton;
    self.m_Canvas = screen.canvasDialog;
    self.m_Step2Widget = LessonOverlay::AddTo<WidgetTutorialLevel1Step2>(self, miner, *hud.safeArea);
    self.m_Step3Widget = LessonOverlay::AddTo<WidgetTutorialLevel1Step3>(self, swordsman, *hud.safeArea);
    self.m_Step4Widget = LessonOverlay::AddTo<WidgetTutorialLevel1Step4>(self, *hud.attackButton, *hud.safeArea,
                                                                         hud.retreatButton.Get());
    return self;
}

void TutorialLevel1::Play() {
    PlayAsync({[this] { return Step1(); }, [this] { return Step2(); }, [this] { return Step3(); },
               [this] { return Step4(); }});
}

rt::Task<> TutorialLevel1::Step1() {
    const rt::Object listener;
    bool isAccepted = false;
    auto& box = DialogCustom::Create();
    // The flag is set only when the box has faded out, so the message of the next step does not
    // overlap the greeting.
    box.Initialize(Tutorial::kLessonGreeting, {Closing(box, "Yes", {listener, [&] { isAccepted = true; }}),
                                               Closing(box, "No", {*m_LevelScene, &LevelScene::OnQuit})});
    box.Show(*m_Canvas, true);
    co_await Until([&] { return isAccepted; });
}

rt::Task<> TutorialLevel1::Step2() {
    co_await ShowMeassageAsync("You need to buy miner to mine gold");
    co_await AskForOrders(*m_Step2Widget, EntityType::kMiner, kMinerTarget);
}

rt::Task<> TutorialLevel1::Step3() {
    co_await ShowMeassageAsync("Now use gold to recruit more troops");

    const rt::Object listener;
    int arrived = 0;
    // Must be added before the orders are asked for, since early recruits arrive while later ones
    // are still being ordered. If 3 of 8 came in that time and were missed, the count would stop
    // at 5 and the last wait would go on.
    m_LevelScene->levelView->EventSoldierSpawned.Add(listener, [&](Engine::Soldier& soldier, bool isAlly) {
        if (isAlly && dynamic_cast<Engine::Sword*>(&soldier)) ++arrived;
    });
    co_await AskForOrders(*m_Step3Widget, EntityType::kSword, kSwordsmanTarget);
    // Ordering is not enough: the attack is suggested only when the swordsmen stand on the field.
    co_await Until([&] { return arrived >= kSwordsmanTarget; });
}

rt::Task<> TutorialLevel1::Step4() {
    co_await ShowMeassageAsync("Your army is stronger, attack the enemy now.");
    co_await PointUntil(*m_Step4Widget, m_LevelScene->levelView->EventAttack);
}

rt::Task<> TutorialLevel1::ShowMeassageAsync(std::string message) {
    const rt::Object listener;
    bool isClosed = false;
    auto& box = DialogCustom::Create();
    box.Initialize(std::move(message), {Closing(box, "OK", {listener, [&] { isClosed = true; }})});
    box.Show(*m_Canvas, true);
    co_await Until([&] { return isClosed; });
}

// Counts from zero on each call, whatever was ordered earlier.
rt::Task<> TutorialLevel1::AskForOrders(LessonOverlay& overlay, EntityType type, int target) {
    const rt::Object listener;
    int count = 0;
    m_LevelScene->levelView->EventWillTraining.Add(listener, [&](EntityType ordered, FactionType faction) {
        // The event also reports other types and the other faction. Those orders are logged, but
        // they do not move the progress.
        const bool counts = ordered == type && faction == FactionType::kAlly;
        if (counts) overlay.ShowProgress(++count, target);
        rt::log::Debug("Order: {} {} {}, {} so far", rt::EnumName(ordered), rt::EnumName(faction), counts, count);
    });
    // Set before the overlay is shown, so that it opens at 0 of the target, such as 0 of 4 for
    // miners.
    overlay.ShowProgress(count, target);
    overlay.SetShown(true);
    co_await Until([&] { return count >= target; });
    overlay.SetShown(false);
}

}  // namespace Tolvane
