#pragma once

#include <string>
#include <vector>

#include "foundation/Enums.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/text/TimeSpan.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace rt {
class Rig;
}

namespace Tolvane {

namespace Engine {
class ISkillManager;
}

class ButtonSkill;
class UpgradeManager;

/// One unit's card on the upgrade screen: the unit alive in the look that its upgrades have earned, and its skills.
class EntityUpgrade final : public rt::Component {
public:
    using SkillClickedCallback = rt::Callback<void(EntityType, int, rt::Picture)>;

    rt::Ref<rt::ui::Label> title;
    rt::Ref<rt::ui::Label> unlockText;
    rt::Ref<rt::ui::Box> unlockPanel;
    /// In the order of the unit's skills.
    std::vector<rt::Ref<ButtonSkill>> buttons;
    rt::Ref<rt::Rig> skeletonGraphic;
    std::string m_SkinPrefix = "Level";

    /// A card named after the unit, with a cell for each of its skills. `skinPrefix` picks the side's look.
    static EntityUpgrade& AddTo(rt::Node& parent, EntityType type, const Engine::ISkillManager& skills,
                                std::string skinPrefix);

    EntityType GetEntityType() const { return entityType; }
    const std::string& GetSkinName() const { return SkinName; }
    bool GetIsLock() const { return IsLock; }

    void SetTitle(const rt::LocalText& text);
    void SetOnSkillClicked(SkillClickedCallback callback) { skillClickedCallback = std::move(callback); }
    void SetSkill(int index, int value);
    /// By the sum of the unit's levels, in four tiers; the statue has one look.
    void SetSkin(int skill);
    void UpdateLockInfo(int levelUnlock);
    void UpdateAllRedDot(const Engine::ISkillManager& skillManager, const UpgradeManager& upgradeManager);
    void ClearAllHighlight();
    void SetHighlightOn(int index);
    void ShowUpgrading(int skillIndex, bool isShow);
    void StartCountDown(int skillIndex, rt::TimeSpan timeSpan);

    void OnStart() override;

private:
    void OnButtonClicked(int index, rt::Picture icon);
    ButtonSkill* GetButton(int index) const;

    EntityType entityType = EntityType::kUnknown;
    SkillClickedCallback skillClickedCallback;
    std::string SkinName;
    bool IsLock = false;
};

/// The picture of the effect that a skill's first element brings.
rt::Picture SkillIcon(IDSkill effect);

}  // namespace Tolvane
