#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/text/TimeSpan.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One skill of a unit card: its icon and level, a dot when it can be bought, and the time left while it rises.
class ButtonSkill final : public rt::Component {
public:
    using ClickCallback = rt::Callback<void(int, rt::Picture)>;

    rt::Ref<rt::ui::Image> icon;
    rt::Ref<rt::ui::Box> Highlight;
    rt::Ref<rt::ui::Label> SkillText;
    rt::Ref<rt::ui::Box> upgradingPanel;
    rt::Ref<rt::ui::Label> timingText;
    rt::Ref<rt::ui::Box> redDot;

    /// A framed cell named "Skill", for the skill at `index` of its unit.
    static ButtonSkill& AddTo(rt::Node& parent, int index, rt::Picture picture, float side);

    int GetIndex() const { return index; }
    bool IsUpgrading() const { return isShowUpgradingPanel; }
    int GetSkill() const { return skill; }

    void ShowRedDot(bool value);
    void SetHighlight(bool value);
    void SetSkill(int value);
    void SetOnClick(ClickCallback callback) { clickCallback = std::move(callback); }
    void ShowUpgradingIcon(bool isShow);
    /// Shows the time left; the queue calls again with a fresh one every second.
    void StartCountDown(rt::TimeSpan timeSpan);
    void OnButtonClicked();

    void OnStart() override { initialized = true; }

private:
    rt::Routine CountDown(rt::TimeSpan timeSpan);

    int index = 0;
    bool isShowUpgradingPanel = false;
    ClickCallback clickCallback;
    int skill = 0;
    bool initialized = false;
};

}  // namespace Tolvane
