/*
 * Gives the writers and readers of the configuration one shared spelling of each key:
 * SetConfigDefaults stores a document under it and ConfigManager::GetDocument finds it again.
 */
#pragma once

#include <string_view>

namespace Tolvane {

/// The keys of the configuration documents.
struct ConfigKey {
    // The text is what is looked up, and it can differ from the constant's name, as the suffix
    // here shows. Code that uses the constant follows a changed text, but a key written out as a
    // literal does not.
    static constexpr std::string_view OptionConfig = "option_config_v2";
    static constexpr std::string_view BehaviorConfig = "behavior_config";
    static constexpr std::string_view FunctionConfig = "function_config";
    static constexpr std::string_view GeneralConfig = "general_config";
    static constexpr std::string_view AdsConfig = "ads_config";
    static constexpr std::string_view QZAdsConfig = "qz_ads_config";
    static constexpr std::string_view EnemyControl = "enemy_control";
    static constexpr std::string_view EntityCreator = "entity_creator_v2";
    static constexpr std::string_view EntityCreatorRome = "entity_creator_rome";
    static constexpr std::string_view EntitySkills = "entity_skills_v4";
    static constexpr std::string_view EntityBooster = "entity_booster_v3";
    static constexpr std::string_view EnemyStratergy = "enemy_strategy";
    static constexpr std::string_view LevelMode = "level_mode";
    static constexpr std::string_view IapConfig = "iap_config_v2";
    static constexpr std::string_view PvpConfig = "pvp_config_v2";
    static constexpr std::string_view BoosterPackConfig = "booster_pack_config";
    static constexpr std::string_view VipConfig = "vip_config";
    static constexpr std::string_view Empire = "empire";
};

}  // namespace Tolvane
