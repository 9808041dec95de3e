#pragma once

#include "battle/level/LevelCallbacks.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The face of a unit's button: its portrait and cost, how many live, and how its training goes.
class CreateButton final : public rt::Component, public ICreateButton {
public:
    /// Adds a place for a row, named after the type, with the buttons `Train` and `Cancel` in it.
    static CreateButton& AddTo(rt::ui::Parent parent, EntityType type, std::string_view portraitName);

    rt::Ref<rt::ui::Button> trainButton;
    /// Takes back one waiting order.
    rt::Ref<rt::ui::Button> cancelButton;

    void SetCost(int cost) override;
    void UpdateCurrentEntityOnScene(int total) override;
    void ShowTraining(bool shown) override;
    void SetTimeLeft(float share) override;
    void SetWaitingCount(int count) override;

    /// Dulls the button while `gold` would not pay for the unit. It still takes taps.
    void ShowAffordability(int gold);

    rt::ui::Image& GetProgress() const { return *createProgress; }
    void ShowCancelButton();
    void HideCancelButton();

private:
    rt::Ref<rt::ui::Box> totalPanel;
    rt::Ref<rt::ui::Label> totalText;
    rt::Ref<rt::ui::Label> costText;
    rt::Ref<rt::ui::Image> createProgress;
    rt::Ref<rt::ui::Label> waitingText_;
    rt::Ref<rt::ui::Image> portrait_;
    int cost_ = 0;
};

}  // namespace Tolvane
