/*
 * Assembles the default configuration documents and hands each to the ConfigManager as JSON text
 * under its key. Some are string constants here, others are read from assets through the
 * ServiceLocator, and the advertising document is completed from the runtime settings first. It
 * has to run before the configuration is read, because NullConfigManager throws for a document
 * that was never set.
 */
#include "foundation/config/ConfigDefaults.hpp"

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/os/Settings.hpp"

namespace Tolvane {
namespace {

// For members read through ConfigManager::IsOn only 1 means on; 0 and 2 are both off.
constexpr const char* kFunctionConfig = R"({
    "pvp_button_in_booster_dialog": 1,
    "reinforcement_popup": 1,
    "blood_effect": 1,
    "ads_soldiers_in_game": 1,
    "random_rewards_in_defeated": 1,
    "hourly_gift_delay_minute": 0,
    "hourly_gift_reset_hours": 8,
    "enemy_die_half": 1,
    "enemy_delay_retreat": 1
})";

constexpr const char* kBehaviorConfig = R"({
    "swordman_combo": 1,
    "beaten_thrown": 1,
    "attack_random_y": 1,
    "change_target": 1,
    "miner_attack": 1,
    "miner_change_soldier": 1
})";

// `free_coins_amounts` is an array and is read with GetIntArrayFromKeyConfig; the other members
// are single integers.
constexpr const char* kOptionConfig = R"({
    "second_booster_pack": 1,
    "show_popup_hourly": 1,
    "gems_ads_button_booster_dialog": 1,
    "coins_ads_button_upgrade_dialog": 1,
    "show_watch_more_video": 1,
    "popup_vip_2x": 1,
    "total_free_gems": 5,
    "reset_free_gems_hour": 12,
    "total_free_coins": 5,
    "reset_free_coins_hour": 3,
    "free_coins_amounts": [1000, 2000, 4000, 6000, 10000]
})";

// The members for free gems and free coins also stand in `kOptionConfig`, with the same values.
// The two documents have separate keys, so a change to one does not reach the other.
constexpr const char* kGeneralConfig = R"({
    "begin_coins": 5000,
    "begin_gems": 0,
    "play_cost": 100,
    "threshold_levels": [5, 10, 20, 30, 1000],
    "levelcosts": [100, 200, 300, 400, 500],
    "win_rewarded": 1000,
    "win_bonus_min_10": 200,
    "win_bonus_min_5": 400,
    "total_free_gems": 5,
    "reset_free_gems_hour": 12,
    "total_free_coins": 5,
    "reset_free_coins_hour": 3,
    "gems_for_reinforcements": 12
})";

// Not the final document: AdsConfigWithKeys adds two members before it is stored.
constexpr const char* kAdsConfig = R"({
    "ads_plugin": 1,
    "interstitial_on": 1,
    "interstitial_intro": 1,
    "interstitial_start_game": 1,
    "interstitital_end_game": 1,
    "mobile_ads_app_id": "house-app-6847302915563419~3150867241",
    "mobile_ads_app_ios_id": "house-app-6847302915563419~5023948176",
    "mobile_ads_ad_video_android_id": "house-app-6847302915563419/4716203985",
    "mobile_ads_ad_video_ios_id": "house-app-6847302915563419/2590367418",
    "mobile_ads_ad_interstitial_android_id": "house-app-6847302915563419/8365102749",
    "mobile_ads_ad_interstitial_ios_id": "house-app-6847302915563419/1408736952",
    "banner_gameplay_on": 1,
    "banner_on": 1,
    "mobile_ads_ad_banner_rectangle_android_id": "house-app-6847302915563419/9247081563",
    "mobile_ads_ad_banner_rectangle_ios_id": "house-app-6847302915563419/6081429735"
})";

// Fractions, so they are read with GetFloatFromKeyConfig.
constexpr const char* kEnemyControl = R"({
    "stronger_for_attack": 0.3,
    "weaker_for_retreat": 0.5,
    "weaker_for_defense": 0.5,
    "statue_weaker_for_defense": 0.3
})";

/// The second ad network's application keys are settings, so that none is compiled in.
std::string AdsConfigWithKeys() {
    rt::Json document = rt::Json::Parse(kAdsConfig);
    // Each name serves twice: the setting "ads.second_network_app_ios_id" fills the member
    // "second_network_app_ios_id". The loop variable is a `std::string` because "ads." could not
    // be joined to a plain character pointer with `+`.
    for (const std::string name : {"second_network_app_android_id", "second_network_app_ios_id"}) {
        document.Set(name, rt::Settings::Current().GetString("ads." + name));
    }
    // Back to text, the form in which the ConfigManager takes documents.
    return document.Dump();
}

}  // namespace

void SetConfigDefaults(ConfigManager& config) {
    const auto setFromAsset = [&config](std::string_view key, std::string_view path) {
        config.SetDefaultString(key, ServiceLocator::GetMinifyJsonFromFile(path));
    };
    config.SetDefaultString(ConfigKey::FunctionConfig, kFunctionConfig);
    config.SetDefaultString(ConfigKey::BehaviorConfig, kBehaviorConfig);
    config.SetDefaultString(ConfigKey::OptionConfig, kOptionConfig);
    config.SetDefaultString(ConfigKey::GeneralConfig, kGeneralConfig);
    config.SetDefaultString(ConfigKey::AdsConfig, AdsConfigWithKeys());
    setFromAsset(ConfigKey::QZAdsConfig, "Configs/tolvane_android");
    config.SetDefaultString(ConfigKey::EnemyControl, kEnemyControl);
    setFromAsset(ConfigKey::EntityCreator, "Configs/entity_creator_v2");
    setFromAsset(ConfigKey::EntityCreatorRome, "Configs/entity_creator_rome");
    // Key and asset name are independent: this asset is found under "entity_skills_v4", so
    // renaming the file changes only the path here.
    setFromAsset(ConfigKey::EntitySkills, "Configs/entity_skills_lang");
    // This key has no constant in ConfigKey, so whoever reads the document must spell it exactly
    // like this.
    setFromAsset("roman_entity_skills", "Configs/roman_entity_skills");
    setFromAsset(ConfigKey::EntityBooster, "Configs/entity_booster_lang");
    setFromAsset(ConfigKey::EnemyStratergy, "Configs/enemy_strategy");
    setFromAsset(ConfigKey::LevelMode, "Configs/level_mode");
    setFromAsset(ConfigKey::IapConfig, "Configs/iap_config_v2");
    setFromAsset(ConfigKey::PvpConfig, "Configs/pvp_config_v2");
    setFromAsset(ConfigKey::BoosterPackConfig, "Configs/booster_pack_config");
    setFromAsset(ConfigKey::VipConfig, "Configs/vip_config");
    setFromAsset(ConfigKey::Empire, "Configs/empire");
}

}  // namespace Tolvane
