/*
 * Runs the lessons of levels 2 and 3 on top of the ordinary battle scene. AddTo attaches a lesson
 * with its overlays to a screen, waking enables it only in its own level, and starting hands its
 * steps to PlayAsync once the scene reports its init as completed. A step is a task that ends when
 * a battle event, a button click or a count of the fallen says so. Level 2 also keeps a record of
 * the booster it lends, which has to survive a restart of the match.
 */
#include "battle/tutorial/LevelLessons.hpp"

#include "battle/hud/BoosterButton.hpp"
#include "battle/hud/BoosterContainer.hpp"
#include "battle/screen/BattleScreen.hpp"
#include "battle/screen/LevelScene.hpp"
#include "battle/tutorial/LessonOverlays.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/entities/Soldier.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/screen/CornerMenus.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

constexpr int kFallenBeforeCounterattack = 2;

}  // namespace

bool LevelLesson::IsEnable() const { return ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel() == level_; }

void LevelLesson::OnWake() {
    Lesson::OnWake();
    SetEnabled(IsEnable());
}

void LevelLesson::OnStart() {
    // ListSteps is called inside the action and not here, because the steps reach into the level
    // view when they run.
    ServiceLocator::Resolve<LevelScene>().AddActionRunOnInitCompleted({*this, [this] { PlayAsync(ListSteps()); }});
}

TutoroalLevel2& TutoroalLevel2::AddTo(LevelScene& screen, const BattleHud& hud) {
    auto& self = Add<TutoroalLevel2>(screen, hud);
    BoosterContainer& boosters = *screen.boosterContainer;
    rt::ui::Button& ambush = *boosters.GetSlot(BoosterType::kAmbush).button;
    // The clicks are relayed to the lesson's own signals, EventBoosterButtonClicked and
    // EventBoosterAmbushClicked, and Step1 and Step2 wait on those.
    hud.boosterButton->OnClick(self, &TutoroalLevel2::OnBoosterButtonClicked);
    ambush.OnClick(self, &TutoroalLevel2::OnBoosterAmbushClicked);

    self.m_BoosterContainer = boosters;
    self.m_WidgetTutorialLevel2Step1 =
        LessonOverlay::AddTo<WidgetTutorialLevel2Step1>(self, *hud.boosterButton, *hud.safeArea);
    // Inside the popup, so that it comes and goes with the slot.
    rt::Node* title = boosters.boosterPopup->GetNode().FindChild("Board/Title");
    // The title is optional: without the node "Board/Title" the overlay gets a null box.
    self.m_WidgetTutorialLevel2Step2 = LessonOverlay::AddTo<WidgetTutorialLevel2Step2>(
        *boosters.boosterPopup, ambush, *hud.safeArea, title ? title->Find<rt::ui::Box>() : nullptr);
    return self;
}

std::vector<Lesson::Step> TutoroalLevel2::ListSteps() {
    return {[this] { return Wait(); }, [this] { return Step1(); }, [this] { return Step2(); }};
}

rt::Task<> TutoroalLevel2::Wait() {
    // The handler is added under this object, which lives in the same coroutine frame as the flag
    // that the handler captures by reference.
    const rt::Object listener;
    bool hasOrdered = false;
    m_LevelScene->levelView->EventAttack.Add(listener, [&] { hasOrdered = true; });
    // Either side may open the fight. The player's order is a passing event, so it is kept in a
    // flag, while the enemy's attack can be asked for directly.
    co_await Until([&] { return hasOrdered || m_LevelScene->IsAttacked(); });
}

rt::Task<> TutoroalLevel2::Step1() {
    // A restart does not pass the menu, which takes a loan back.
    if (Record::GetTutorial2BoosterAmbushRetrack() <= 0) {
        // The record marks the loan as open: the first run finds 0, sets 1 and adds one Ambush; a
        // restart before Step2 has ended finds 1 and adds none.
        Record::SetTutorial2BoosterAmbushRetrack(1);
        ServiceLocator::Resolve<BoosterStoreManager>().AddBooster(BoosterType::kAmbush);
    }
    // Refreshed even when nothing was lent just now.
    if (m_BoosterContainer) m_BoosterContainer->UpdateBoosterValue();
    co_await PointUntil(*m_WidgetTutorialLevel2Step1, EventBoosterButtonClicked);
}

rt::Task<> TutoroalLevel2::Step2() {
    co_await PointUntil(*m_WidgetTutorialLevel2Step2, EventBoosterAmbushClicked);
    // The loan is closed only after the Ambush button was clicked, so a lesson left midway keeps
    // its 1.
    Record::SetTutorial2BoosterAmbushRetrack(0);
}

// Two overlays serve four steps: Wait and Step2 only watch the battle and point at nothing.
TutoroalLevel3& TutoroalLevel3::AddTo(LevelScene& screen, const BattleHud& hud) {
    auto& self = Add<TutoroalLevel3>(screen, hud);
    self.m_WidgetTutorialLevel2Step1 = LessonOverlay::AddTo<WidgetTutorialLevel3Step1>(
        self, *hud.retreatButton, *hud.safeArea, hud.retreatButton.Get());
    self.m_WidgetTutorialLevel2Step3 = LessonOverlay::AddTo<WidgetTutorialLevel3Step3>(
        self, *hud.attackButton, *hud.safeArea, hud.retreatButton.Get());
    return self;
}

std::vector<Lesson::Step> TutoroalLevel3::ListSteps() {
    return {[this] { return Wait(); }, [this] { return Step1(); }, [this] { return Step2(); },
            [this] { return Step3(); }};
}

rt::Task<> TutoroalLevel3::Wait() {
    // Passes on the task of Until without a coroutine of its own. That works because the condition
    // captures only this; a captured local would be gone by the time it is checked.
    return Until([this] { return m_LevelScene->IsAttacked(); });
}

rt::Task<> TutoroalLevel3::Step1() {
    return PointUntil(*m_WidgetTutorialLevel2Step1, m_LevelScene->levelView->EventRetreat);
}

// Watches the enemy soldiers that are found when the step begins, and counts their deaths in a
// local that the handlers share by reference.
rt::Task<> TutoroalLevel3::Step2() {
    const rt::Object listener;
    int fallen = 0;
    for (Engine::FactionComponent* member : m_LevelScene->FindComponents<Engine::FactionComponent>()) {
        auto* soldier = member->GetNode().Find<Engine::Soldier>();
        // A faction component may sit on a node that is no soldier; such nodes and the player's
        // own units are passed over.
        if (!soldier || !member->IsEnemy()) continue;
        rt::log::Debug("Watching {}", soldier->Describe());
        soldier->onDie.Add(listener, [&](EntityType type) {
            ++fallen;
            rt::log::Debug("{} has fallen", rt::EnumName(type));
        });
    }
    // Compares with >= because several may fall between two checks: a count that jumps from 1 to 3
    // still ends the step.
    co_await Until([&] { return fallen >= kFallenBeforeCounterattack; });
}

rt::Task<> TutoroalLevel3::Step3() {
    co_await PointUntil(*m_WidgetTutorialLevel2Step3, m_LevelScene->levelView->EventAttack);
    rt::log::Debug("----");
}

}  // namespace Tolvane
