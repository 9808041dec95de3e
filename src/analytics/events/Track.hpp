/*
 * Fixes the texts that analytics reports are made of, as character arrays known at compile time.
 * Nested namespaces separate event names, parameter keys and values, so short names such as DONE
 * or GEMS can recur with different texts. ConvertTotName picks from the booster and Upgrade
 * groups, while the Conversion texts are whole event names of their own. Those have to agree with
 * other code: AttributionManager compares a conversion with its own list of literals, and
 * MultiAnalyticsManager stores the names it has sent. A changed text would miss the first and
 * count as new in the second.
 */
#pragma once

// The analytics vocabulary. Reports are keyed by these texts, so their spelling stays as it is, slips included.

namespace Tolvane::Track {

/// Event names.
namespace Action {
inline constexpr char PLAY[] = "track_play";
inline constexpr char AD[] = "track_ad";
inline constexpr char INTERSTITIAL[] = "track_interstitial";
inline constexpr char CLICK[] = "track_click";
inline constexpr char DIALOG[] = "track_dialog";
inline constexpr char IAP[] = "track_iap";
inline constexpr char SOFTCURRENCY[] = "track_soft_currency";
inline constexpr char BOOSTER[] = "track_booster";
inline constexpr char UPGRADE[] = "track_upgrade";
inline constexpr char REWARD[] = "track_reward";
// This text starts with "pvp_" and not "track_", so a report filter on the "track_" prefix passes
// it by.
inline constexpr char PVP_RESULT[] = "pvp_result";
// The text leaves out the PVP of the constant's name; the same holds for "track_server" below.
inline constexpr char PVP_LATENCY[] = "track_latency";
inline constexpr char PVP_SERVER[] = "track_server";
}  // namespace Action

/// Parameter keys.
namespace Keys {
inline constexpr char AD_RESULT[] = "ad_result";
inline constexpr char AD_FORMAT[] = "ad_format";
inline constexpr char CATEGORY[] = "category";
inline constexpr char LEVEL[] = "level";
inline constexpr char RESULT[] = "result";
inline constexpr char CLASS_NAME[] = "class_name";
inline constexpr char EMPIRE_NAME[] = "empire_name";
inline constexpr char CLASS_RESULT[] = "class_result";
inline constexpr char SINKTYPE[] = "sink_type";
inline constexpr char SOURCETYPE[] = "source_type";
inline constexpr char BUTTON_NAME[] = "button_name";
inline constexpr char LABEL[] = "label";
inline constexpr char VALUE[] = "value";
inline constexpr char ID[] = "id";
inline constexpr char BOOSTERNAME[] = "booster_name";
inline constexpr char UPGRADENAME[] = "upgrade_name";
inline constexpr char REASON[] = "reason";
inline constexpr char MATCH[] = "match";
inline constexpr char MIN_LATENCY[] = "min_latency";
inline constexpr char PRODUCT_ID[] = "product_id";
inline constexpr char MAX_LATENCY[] = "max_latency";
inline constexpr char AVERAGE_LATENCY[] = "average_latency";
inline constexpr char UPGRADE_RESULT[] = "upgrade_result";
inline constexpr char SERVER_IP[] = "server_ip";
inline constexpr char LATENCY[] = "latency";
}  // namespace Keys

/// Where an event happened.
namespace Category {
// The text is plain "scene_menu"; a search of the reports for "home" does not find it.
inline constexpr char SCENE_MENU_HOME[] = "scene_menu";
inline constexpr char SCENE_PLAYING[] = "scene_playing";
inline constexpr char SCENE_TUTORIAL[] = "scene_tutorial";
inline constexpr char DIALOG_DEFEAT[] = "dialog_defeat";
inline constexpr char DIALOG_EMPIRE[] = "dialog_empire";
// The gem shop has "iap" in its text, while the coin, booster and upgrade shops below follow the
// plain "dialog_shop_" pattern.
inline constexpr char DIALOG_IAP_GEMS[] = "dialog_iap_shop_gems";
inline constexpr char DIALOG_COINS[] = "dialog_shop_coins";
inline constexpr char DIALOG_BOOSTER[] = "dialog_shop_booster";
inline constexpr char DIALOG_UPGRADE[] = "dialog_shop_upgrade";
inline constexpr char DIALOG_HOURLY_GIFT[] = "dialog_hourly_gift";
inline constexpr char DIALOG_VICTORY[] = "dialog_victory";
inline constexpr char DIALOG_PAUSE[] = "dialog_pause";
inline constexpr char DIALOG_LEVEL_COMPLETED[] = "dialog_level_completed";
inline constexpr char DIALOG_LEVEL_FAIL[] = "dialog_level_fail";
inline constexpr char DIALOG_NOT_ENOUGH_GEMS[] = "dialog_not_enough_gems";
inline constexpr char DIALOG_NOT_ENOUGH_COINS[] = "dialog_not_enough_coins";
inline constexpr char DIALOG_RATE[] = "dialog_rate";
inline constexpr char DIALOG_SUBSCRIPTION[] = "dialog_subscription";
inline constexpr char DIALOG_STARTER_PACK[] = "dialog_starter_pack";
inline constexpr char DIALOG_WATCH_MORE_GEM[] = "dialog_watch_more_gem";
inline constexpr char DIALOG_WATCH_MORE_COIN[] = "dialog_watch_more_coin";
// Neither this text nor the next starts with "scene_" or "dialog_", so code that sorts categories
// by prefix needs a case for them.
inline constexpr char CALL_REINFORCEMENT[] = "call_reinforcement";
inline constexpr char REWARD_GEM_GAMEPLAY_SCENE[] = "reward_gem_gameplay_scene";
}  // namespace Category

namespace AdFormat {
inline constexpr char Interstitial[] = "interstitial";
inline constexpr char Rewarded[] = "rewarded";
}  // namespace AdFormat

/// What was spent.
namespace sinktype {
// The "sink_" prefix keeps spending apart from gaining once only the text is left: GEMS is
// "sink_gem" here and "source_gem" in sourcetype. BOOSTER, COIN and GEMS exist in both namespaces,
// so qualify them; with a using-directive for both, the bare names are ambiguous.
inline constexpr char MONEY[] = "sink_money";
inline constexpr char GEMS[] = "sink_gem";
inline constexpr char COIN[] = "sink_coin";
inline constexpr char BOOSTER[] = "sink_booster";
inline constexpr char FREE[] = "sink_free";
inline constexpr char RewardedAd[] = "sink_rewarded_ad";
}  // namespace sinktype

/// What was gained.
namespace sourcetype {
inline constexpr char BOOSTER[] = "source_booster";
inline constexpr char COIN[] = "source_coin";
inline constexpr char EMPIRE[] = "source_empire";
inline constexpr char GEMS[] = "source_gem";
inline constexpr char PLAY[] = "source_play";
inline constexpr char REINFORCEMENTS[] = "source_reinforcements";
inline constexpr char UPGRADE[] = "source_upgrade";
// The missing "s" is in the constant's name as well as in its text, and also in several Conversion
// texts. Search for "subcription" to find them.
inline constexpr char SUBCRIPTION[] = "source_subcription";
}  // namespace sourcetype

namespace booster {
// ConvertToBoosterName pairs each of these with a BoosterType. A constant added here has no effect
// there until its table gets a row too.
inline constexpr char MINE_HARDER[] = "mine_harder";
inline constexpr char SWORDMAN_RAGE[] = "swordman_rage";
inline constexpr char HEALER[] = "healer";
inline constexpr char RAIN_ARROW[] = "rain_arrow";
inline constexpr char SPEAR_MADNESS[] = "spear_madness";
inline constexpr char GOLDEN_SPEAR[] = "golden_spear";
inline constexpr char STATUE_TURRET[] = "statue_turret";
inline constexpr char GRIFFON[] = "griffon";
inline constexpr char AMBUSH[] = "ambush";
inline constexpr char TRAINING[] = "training";
}  // namespace booster

namespace Upgrade::statue {
// The order here carries no meaning. ConvertToUpgradeName lists the slots itself, and that list is
// what ties slot 0 of the statue to "statue_size".
inline constexpr char SIZE[] = "statue_size";
inline constexpr char CROWN[] = "statue_crown";
// This text and the next do not follow their constants: ARCHER_DEFENSE is reported as
// "statue_defense" and DEFENSE_UNIT as "statue_unit". Go by the text when reading reports.
inline constexpr char ARCHER_DEFENSE[] = "statue_defense";
inline constexpr char DEFENSE_UNIT[] = "statue_unit";
}  // namespace Upgrade::statue

namespace Upgrade::miner {
inline constexpr char BAG[] = "miner_bag";
inline constexpr char SPEED[] = "miner_speed";
// No "miner_" prefix, unlike the bag and speed above, so a filter on that prefix misses this
// upgrade.
inline constexpr char ENDURANCE[] = "endurance";
// ConvertToUpgradeName uses this text for the miner, spear, wizard, giant and catapult. The
// upgrade name alone therefore cannot tell which of those five units was trained faster; the sword
// and archer have texts of their own.
inline constexpr char BUY_SPEED[] = "buy_speed_miner";
}  // namespace Upgrade::miner

namespace Upgrade::sword {
inline constexpr char HELMET[] = "sword_helmet";
inline constexpr char SWORD[] = "sword_sword";
// Given out only for a Roman player, where it takes slot 2 and moves "buy_speed_sword" to slot 3.
inline constexpr char SHIELD[] = "sword_shield";
inline constexpr char BUY_SPEED[] = "buy_speed_sword";
}  // namespace Upgrade::sword

namespace Upgrade::archer {
// Carries no "archer_" prefix; ConvertToUpgradeName gives it for slot 0 of the archer.
inline constexpr char BOW_ARROW[] = "bow_arrow";
inline constexpr char HELMET[] = "archer_helmet";
inline constexpr char BUY_SPEED[] = "buy_speed_archer";
}  // namespace Upgrade::archer

namespace Upgrade::spear {
// There is no BUY_SPEED in this group: slot 3 of the spear answers with the miner's text.
inline constexpr char HELMET[] = "spear_helmet";
inline constexpr char SHIELD[] = "spear_shield";
inline constexpr char SPEAR[] = "spear_spear";
}  // namespace Upgrade::spear

namespace Upgrade::wizzard {
// The text says "minion" where the constant says HAT. It is spelled with two z's and the staff's
// with one, so a filter on either spelling finds just one of the two. The hat has a slot only for
// a player who is not Roman, which puts the staff in slot 1 there and in slot 0 for a Roman.
inline constexpr char HAT[] = "wizzard_minion";
inline constexpr char STAFF[] = "wizard_staff";
}  // namespace Upgrade::wizzard

namespace Upgrade::giant {
// ConvertToUpgradeName offers the giant only to a player who is not Roman.
inline constexpr char GROWTH[] = "giant_growth";
inline constexpr char WEAPON[] = "giant_weapon";
}  // namespace Upgrade::giant

namespace Upgrade::catapult {
// The counterpart of the giant: these slots exist only for a Roman player.
inline constexpr char FIRE_RANGE[] = "catapult_fire_range";
inline constexpr char STONE[] = "catapult_stone";
inline constexpr char FIRE_RATE[] = "catapult_fire_rate";
}  // namespace Upgrade::catapult

/// How an ad ended.
namespace Result::Watch {
// CANCEL, DONE and ERROR are also declared in Result::iap with other texts. DONE is "ad_done" here
// and "iap_buy_done" there, so the namespace has to be visible where the constant is used.
inline constexpr char CANCEL[] = "ad_cancel";
inline constexpr char DONE[] = "ad_done";
inline constexpr char ERROR[] = "ad_error";
inline constexpr char START[] = "ad_start";
// Reported as "ad_no_internet", not with the word "network".
inline constexpr char NO_NETWORK[] = "ad_no_internet";
inline constexpr char NOT_INITIALIZED[] = "ad_not_initialized";
inline constexpr char NOT_LOADED[] = "ad_not_loaded";
}  // namespace Result::Watch

namespace Result::Play {
// The namespace holds these texts and the nested ClassResult. A using-directive for Result::Play
// does not bring in the nested names, which still need the ClassResult qualifier.
inline constexpr char PLAY_COMPLETED[] = "play_completed";
inline constexpr char PLAY_FAIL[] = "play_fail";
inline constexpr char PLAY_QUIT[] = "play_quit";
inline constexpr char PLAY_RESTART[] = "play_restart";
inline constexpr char PLAY_START[] = "play_start";
}  // namespace Result::Play

/// How a unit came onto the field.
namespace Result::Play::ClassResult {
inline constexpr char BuyDone[] = "class_buy_done";
inline constexpr char Reinforced[] = "class_reinforced";
inline constexpr char UsedBooster[] = "class_used_booster";
inline constexpr char Recruited[] = "class_recruited";
inline constexpr char FailReward[] = "class_fail_reward";
inline constexpr char FTIM[] = "class_ftim";
inline constexpr char Summoned[] = "class_summoned";
}  // namespace Result::Play::ClassResult

namespace Result::iap {
inline constexpr char DONE[] = "iap_buy_done";
inline constexpr char CANCEL[] = "iap_buy_cancel";
inline constexpr char ERROR[] = "iap_buy_error";
inline constexpr char REWARDED[] = "iap_rewarded";
}  // namespace Result::iap

namespace Result::iap::Reason {
inline constexpr char HardCurrencyByAds[] = "hard_currency_by_ads";
// "Free" in the constant becomes "reward" in the text; SoftCurrencyByFree below does the same.
inline constexpr char HardCurrencyByFree[] = "hard_currency_by_reward";
inline constexpr char BuyNoadsPack[] = "buy_noads_pack";
// The text ends in "park", as does the constant, while the neighbouring offers end in "pack".
inline constexpr char BuySubscriptionWeeklyPark[] = "buy_subscription_weekly_park";
inline constexpr char BuyFirstBoosterPack[] = "buy_first_booster_pack";
// The pack number is part of the text, so each pack is a value of its own: the third one reports
// "buy_hard_currency_pack_3". Nothing here has a place to fill, so a sixth pack needs a new
// constant.
inline constexpr char BuyHardCurrencyPack1[] = "buy_hard_currency_pack_1";
inline constexpr char BuyHardCurrencyPack2[] = "buy_hard_currency_pack_2";
inline constexpr char BuyHardCurrencyPack3[] = "buy_hard_currency_pack_3";
inline constexpr char BuyHardCurrencyPack4[] = "buy_hard_currency_pack_4";
inline constexpr char BuyHardCurrencyPack5[] = "buy_hard_currency_pack_5";
inline constexpr char BuySoftCurrencyPack1[] = "buy_soft_currency_pack_1";
inline constexpr char BuySoftCurrencyPack2[] = "buy_soft_currency_pack_2";
inline constexpr char BuySoftCurrencyPack3[] = "buy_soft_currency_pack_3";
inline constexpr char BuySoftCurrencyPack4[] = "buy_soft_currency_pack_4";
inline constexpr char BuySoftCurrencyPack5[] = "buy_soft_currency_pack_5";
inline constexpr char BuySecondBoosterPack[] = "buy_second_booster_pack";
inline constexpr char BoosterByHardCurrency[] = "booster_by_hard_currency";
// The doubled "by" is part of the key under which reports are kept.
inline constexpr char BoosterByAds[] = "booster_by_by_ads";
inline constexpr char FailLevelBoosterByHardCurrency[] = "fail_level_booster_by_hard_currency";
inline constexpr char ReinforcementsByHardCurrency[] = "reinforcements_by_hard_currency";
inline constexpr char PlayBySoftCurrency[] = "play_by_soft_currency";
inline constexpr char FailLevelSoftCurrency[] = "fail_level_soft_currency";
inline constexpr char CompleteLevelSoftCurrency[] = "complete_level_soft_currency";
inline constexpr char CompleteLevelX2SoftCurrencyByAds[] = "complete_level_x2_soft_currency_by_ads";
// The only reason with capitals. A comparison that respects case must use "FTUE", and lower-casing
// the texts would split this one from its earlier reports.
inline constexpr char FTUESoftCurrency[] = "FTUE_soft_currency";
inline constexpr char UpgradeBySoftCurrency[] = "upgrade_by_soft_currency";
inline constexpr char EmpireBySoftCurrency[] = "empire_by_soft_currency";
inline constexpr char SoftCurrencyByAds[] = "soft_currency_by_ads";
inline constexpr char FailLevelBoosterByAds[] = "fail_level_booster_by_ads";
inline constexpr char ReinforcementsByAds[] = "reinforcements_by_ads";
inline constexpr char SoftCurrencyByFree[] = "soft_currency_by_reward";
inline constexpr char X2HardCurrencyByAds[] = "x2_hard_currency_by_ads";
inline constexpr char X2BoosterByAds[] = "x2_booster_by_ads";
inline constexpr char X2SoftCurrencyByAds[] = "x2_soft_currency_by_ads";
}  // namespace Result::iap::Reason

namespace Result::booster {
// Track::booster is a different namespace, with the boosters' names. Inside Result the bare word
// `booster` means this one. BUY_DONE and REWARDED recur in the upgrade and currency groups below,
// told apart by the prefix of their texts.
inline constexpr char BUY_DONE[] = "booster_buy_done";
inline constexpr char USED[] = "booster_used";
inline constexpr char REWARDED[] = "booster_rewarded";
}  // namespace Result::booster

namespace Result::upgrade {
inline constexpr char BUY_DONE[] = "upgrade_buy_done";
inline constexpr char REWARDED[] = "upgrade_rewarded";
}  // namespace Result::upgrade

namespace Result::currency {
inline constexpr char BUY_DONE[] = "currency_buy_done";
inline constexpr char REWARDED[] = "currency_rewarded";
}  // namespace Result::currency

namespace Result::reward {
inline constexpr char CLAIM[] = "reward_claim";
}  // namespace Result::reward

namespace Result::pvp {
inline constexpr char WIN[] = "pvp_win";
inline constexpr char LOSE[] = "pvp_lose";
}  // namespace Result::pvp

/// Milestones; `ModuleTracking` fills the places.
namespace Conversion {
inline constexpr char HourlyGiftWithAd[] = "conversion_hourly_gift_with_ad";
// The 5 is fixed in the text, with no place to fill. AttributionManager lists only the name
// without the level, so it drops this one.
inline constexpr char HourlyGiftWithAdLv5[] = "conversion_hourly_gift_with_ad_lv_5";
// The spelling matches the literal in AttributionManager's list. Changing it on one side only
// would make that lookup fail silently, and the conversion would no longer be sent there.
inline constexpr char ClaimGiftFromSubscriptionGuest[] = "conversion_gift_from_subcription_guest";
inline constexpr char ClaimGiftFromSubscriptionVip[] = "conversion_gift_from_subcription_vip";
// With "healer" in the place, this reads "conversion_buy_booster_healer". A constant with a place
// is a pattern; the unfilled text matches no entry in AttributionManager's list.
inline constexpr char BuyBooster[] = "conversion_buy_booster_{0}";
inline constexpr char TapUpgradeNTimes[] = "conversion_tap_upgrade_{0}_times";
inline constexpr char GemsRewardAd5Times[] = "conversion_gems_reward_ad_5_times";
inline constexpr char CoinsRewardAd5Times[] = "conversion_coins_reward_ad_5_times";
// With "first" in the place, this gives "conversion_buy_first_booster", the same text as
// PurchaseFirstBooster. MultiAnalyticsManager sees only texts, so it would send the two as one
// conversion.
inline constexpr char BuyBoosterPack[] = "conversion_buy_{0}_booster";
inline constexpr char BuySubscription[] = "conversion_buy_subcription";
inline constexpr char RewardAdPlayAgainWithSupport[] = "conversion_reward_ad_support";
inline constexpr char RewardAdReinforcement[] = "conversion_reward_ad_reinforcement";
inline constexpr char RewardAdHireTroop[] = "conversion_reward_ad_hire_troop";
inline constexpr char WatchAdHardCurrency[] = "conversion_watch_ad_hard_currency";
inline constexpr char WatchAdSoftCurrency[] = "conversion_watch_ad_soft_currency";
inline constexpr char WatchAdHardCurrencyAtShop[] = "conversion_watch_ad_hard_currency_shop";
inline constexpr char WatchAdSoftCurrencyAtShop[] = "conversion_watch_ad_soft_currency_shop";
inline constexpr char WatchAd[] = "conversion_watch_ad";
// The count becomes part of the name, so 3 and 5 give two separate conversions. Where each name is
// sent once, both can still go out for the same player.
inline constexpr char WatchAdNTimes[] = "conversion_watch_ad_{0}_times";
inline constexpr char ClickedAd[] = "conversion_clicked_ad";
inline constexpr char ClickedAdNTimes[] = "conversion_clicked_ad_{0}_times";
inline constexpr char ClickedAdInterstital[] = "conversion_clicked_interstital";
inline constexpr char ClickedAdReward[] = "conversion_clicked_ad_reward";
inline constexpr char ClickedAdBanner[] = "conversion_clicked_ad_banner";
inline constexpr char PurchaseBoosterByAd[] = "conversion_buy_booster_by_ad";
inline constexpr char PurchaseBoosterByGems[] = "conversion_buy_booster_by_gems";
inline constexpr char PurchaseFirstBooster[] = "conversion_buy_first_booster";
// Filled with 5, this is "conversion_buy_booster_by_ad_5_times". AttributionManager compares whole
// names, so its entry "conversion_buy_booster_by_ad" does not cover it.
inline constexpr char PurchaseBoosterByAdNTimes[] = "conversion_buy_booster_by_ad_{0}_times";
inline constexpr char PurchaseBoosterByGemsNTimes[] = "conversion_buy_booster_by_gems_{0}_times";
// {0} is the number of openings and {1} the day: 3 and 7 give "conversion_app_open_3_times_in_d7".
// The next pattern differs only by "first_" before the day.
inline constexpr char AppOpenXTimesInDY[] = "conversion_app_open_{0}_times_in_d{1}";
inline constexpr char AppOpenXTimesInFirstDY[] = "conversion_app_open_{0}_times_in_first_d{1}";
// AttributionManager lists the results for 10, 15 and 20. Any other number of minutes, such as 5,
// is dropped there.
inline constexpr char NMinTimeSpend[] = "conversion_{0}_min_time_spend";
// The plural stays for one match too: AttributionManager expects "conversion_pvp_1_times", and
// "conversion_pvp_5_times" for five.
inline constexpr char PvPNTimes[] = "conversion_pvp_{0}_times";
inline constexpr char PvPCreateRoom[] = "conversion_create_pvp_room";
inline constexpr char TutorialCompleted[] = "conversion_tutorial_completed";
// Close to CompleteLevelN but a separate conversion. AttributionManager takes 1 and 10 in this
// form and 1, 5 and 10 in the longer one, so for level 5 only "conversion_complete_level_5" gets
// through.
inline constexpr char CompleteLvN[] = "conversion_complete_lv_{0}";
inline constexpr char CompleteLevelN[] = "conversion_complete_level_{0}";
inline constexpr char SceneMenu[] = "conversion_scene_menu";
// Reported as "conversion_scene_shop"; the text mentions neither a dialog nor a booster.
inline constexpr char DialogBooster[] = "conversion_scene_shop";
inline constexpr char SceneGame[] = "conversion_scene_game";
inline constexpr char DialogSubscription[] = "conversion_scene_dialog_subcriptions";
inline constexpr char DialogSettings[] = "conversion_scene_dialog_settings";
inline constexpr char DialogRate[] = "conversion_scene_dialog_rate";
// This text and the next have no "conversion_" prefix, so conversions cannot be recognised by that
// prefix alone.
inline constexpr char FirstOpen[] = "first_open";
inline constexpr char InAppPurchase[] = "in_app_purchase";
inline constexpr char ConnectSocial[] = "conversion_connect_social";
inline constexpr char ReceiveHourlyGift[] = "conversion_receive_hourly_gift";
inline constexpr char UsedBoosters[] = "conversion_used_boosters";
inline constexpr char IapFail[] = "conversion_iap_fail";
inline constexpr char UpgradeCharacter[] = "conversion_upgrade_character";
inline constexpr char BuyBoosterFail[] = "conversion_buy_booster_fail";
// Filled with a day, as in "retention_D1". The capital D matters: AttributionManager's entries for
// days 1, 3, 5 and 10 are compared exactly.
inline constexpr char RetentionN[] = "retention_D{0}";
inline constexpr char SubscriptionFail[] = "conversion_subscription_fail";
// The text says "used", not "cancel", and AttributionManager lists it in that form.
inline constexpr char SubscriptionCancel[] = "conversion_used_subscription";
inline constexpr char UseSupportMatch[] = "conversion_use_support_match";
}  // namespace Conversion

}  // namespace Tolvane::Track
