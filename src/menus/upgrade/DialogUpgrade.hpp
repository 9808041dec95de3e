#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dialogs/Dialog.hpp"
#include "engine/strategy/provider/CreatorConfig.hpp"
#include "foundation/Enums.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/tasks/Routine.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/text/TimeSpan.hpp"

namespace Tolvane {

namespace Engine {
class DefaultSkillManager;
class ISkillManager;
struct Skill;
}  // namespace Engine

class CoinShopFreeUpgrade;
class EntityUpgrade;
class GemBar;
class LevelStoreManager;
class StoreManager;
class TutorialButton;
class UpgradeControl;
class UpgradeManager;

/// Where coins become unit skills: a card for each unit, the chosen skill's details, and the queue that makes each
/// bought level wait. The main menu's third tab.
class DialogUpgrade final : public Dialog<DialogUpgrade> {
public:
    /// Each level of a skill costs this much more than the one before.
    static constexpr int kPriceStep = 500;
    /// Fits between the main menu's top bar and its tabs.
    static constexpr rt::Vec2 kLargestBoard{1020, 478};

    rt::Ref<GemBar> gemBar;
    rt::Ref<rt::ui::Label> levelText;
    rt::Ref<rt::ui::Label> playCostText;
    rt::Ref<rt::ui::Label> skillTitle;
    rt::Ref<rt::ui::Image> skillIcon;
    rt::Ref<rt::ui::Label> skillDescription;
    rt::Ref<rt::ui::Label> skillDescriptionBonus;
    rt::Ref<rt::ui::Label> skillLevelText;
    rt::Ref<rt::ui::Label> skillPriceText;
    rt::Ref<rt::ui::Box> SkillPrice;
    rt::Ref<rt::ui::Box> SkillMax;
    rt::Ref<rt::ui::Button> upgradeButton;
    std::vector<rt::Ref<EntityUpgrade>> m_Entities;
    std::vector<rt::Ref<EntityUpgrade>> m_RomanEntities;
    rt::Ref<rt::ui::Box> m_EntityLayout;
    rt::Ref<rt::ui::Box> m_RomanEntityLayout;
    rt::Ref<rt::ui::Box> buttonPlay;
    rt::Ref<rt::ui::Box> buttonEmpire;
    rt::Ref<UpgradeControl> upgradeControl;
    rt::Ref<TutorialButton> m_SkipButton;

    /// Shows a notice, and runs its argument when the player has read it.
    rt::Callback<void(rt::Action)> OnNotEnoughCallback;
    rt::Action OnGoToPlayCallback;

    DialogUpgrade();
    ~DialogUpgrade() override;

    std::string GetScreen() const override { return "dialog_shop_upgrade"; }

    /// The coins of the next level of a skill.
    static int GetUpgradeCost(const Engine::ISkillManager& skillManager, const UpgradeManager& upgradeManager,
                              EntityType entityType, int index);
    /// The unit of each card, in order: the first is never locked, the next follow the levels that unlock units.
    static std::span<const EntityType> CardTypes();
    /// The cards of the chosen empire.
    const std::vector<rt::Ref<EntityUpgrade>>& Entities() const;
    EntityType EntityChoice() const { return entityChoice; }
    int SkillChoice() const { return skillChoice; }
    bool IsInitialized() const { return skillManager != nullptr; }

    void OnSkillClicked(EntityType entityType, int index, rt::Picture icon);
    void OnUpgradeButtonClicked();
    void OnUpgradeCompleted(EntityType entityType, int skillIndex);
    void ShowUpgradingSkill(EntityType entityType, int skillIndex, rt::TimeSpan timeSpan, bool isShow);
    void OnPlayButtonClicked();
    void OnEmpireButtonClicked();
    void OnBackButtonClicked();
    void OnGemsButtonClicked();
    void OnCoinButtonClicked();
    void HideButtonPlay();
    void SetOnGoToPlay(rt::Action callback) { OnGoToPlayCallback = std::move(callback); }
    void SetOnNotEnough(rt::Callback<void(rt::Action)> callback) { OnNotEnoughCallback = std::move(callback); }

    /// The screen's tour of a purchase and a skip. Nothing in the game starts it.
    void PlayGuidedTour();

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // For the texts of the chosen skill.
    static std::string GetEntityNameKey(EntityType type);
    rt::LocalText GetDescription(EntityType type, int index) const;
    rt::LocalText GetBonus(EntityType type, int index) const;

private:
    // In DialogUpgradeLayout.cpp.
    void Build() override;
    void BuildHeader(rt::ui::Stack& board);
    void BuildCards(rt::ui::Stack& row);
    void BuildDetails(rt::ui::Stack& row);
    void BuildQueuePanels(rt::ui::Box& action);
    void FitAction();

    void Init();
    int GetUpgradeCost() const;
    int GetCurrentLevel(EntityType type, int skillIndex) const;
    float GetTrainingTime(EntityType type, int index) const;
    EntityUpgrade* GetEntity(EntityType type) const;
    const Engine::Skill& GetSkill(EntityType type, int index) const;
    void UpdateButtonUpgrade(bool value);
    void UpdateAllRedDot();
    std::string GetUpgradeName() const;
    rt::Routine HideCardsWhenFaded();

    EntityType entityChoice = EntityType::kStatue;
    int skillChoice = 0;
    std::unique_ptr<Engine::DefaultSkillManager> skillManager;
    rt::Ref<UpgradeManager> upgradeManager;
    rt::Ref<StoreManager> storeManager;
    rt::Ref<LevelStoreManager> levelStoreManager;
    Engine::CreatorConfig creatorConfig;
    rt::Ref<rt::ui::Stack> frame_;
    /// The foot of the details: the buy button, or the queue's panel over it.
    rt::Ref<rt::ui::Area> action_;
    rt::Ref<rt::ui::Stack> details_;
    rt::Ref<CoinShopFreeUpgrade> freeCoins_;
};

}  // namespace Tolvane
