/*
 * Turns happenings in the game into analytics events, each an action with an ordered list of keys
 * and values. The basic methods build one such list and pass it to a shared sender, which hands it
 * to the analytics service. The methods for whole deals call the basic ones, once for what was
 * spent and again for what was gained where the two are reported apart. The controller holds no
 * state of its own: level and empire are looked up as an event is built, so the services must be
 * registered before a call that needs them.
 */
#include "analytics/events/AnalyticsController.hpp"

#include <map>
#include <stdexcept>

#include "analytics/services/AnalyticsManager.hpp"
#include "analytics/services/FunctionLogger.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Time.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/Strings.hpp"

namespace Tolvane {
namespace {

using namespace Track::Keys;
namespace Action = Track::Action;
namespace Result = Track::Result;
namespace Reason = Track::Result::iap::Reason;
namespace Sink = Track::sinktype;
namespace Source = Track::sourcetype;

// The last argument is true for the IAP action alone. It is derived here, so the methods below
// need not know that this action is passed on differently.
void Send(std::string_view action, const AnalyticParameters& parameters) {
    ServiceLocator::Resolve<AnalyticsManager>().TrackEvent(action, parameters, action == Action::IAP);
}

int Level() { return ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel(); }

}  // namespace

// The instance is a compile-time constant, so it exists before any caller asks and needs no
// start-up order. A member that must be constructed at run time would no longer fit this
// declaration.
const AnalyticsController& AnalyticsController::GetInstance() {
    static constexpr AnalyticsController _mInstance;
    return _mInstance;
}

// A second call may give a later time. A deal whose two events carry an id therefore takes it once
// and passes the same text to both.
std::string AnalyticsController::NewId() { return std::to_string(Time::Instance().GetMilliseconds()); }

// The type of each value follows from its C++ type: the level and `value` go out as integers, the
// texts as strings. Turning a number into text before it gets here would change the type that is
// recorded.
void AnalyticsController::TrackEventPlay(Text result, Text className, Text classResult, int value) const {
    Send(Action::PLAY, {{LEVEL, Level()},
                        {RESULT, result},
                        {CLASS_NAME, className},
                        {EMPIRE_NAME, Record::GetSelectedEmpire()},
                        {CLASS_RESULT, classResult},
                        {VALUE, value}});
}

void AnalyticsController::TrackEventClick(Text category, Text buttonName) const {
    ServiceLocator::Resolve<FunctionLogger>().Trace();
    Send(Action::CLICK, {{CATEGORY, category}, {BUTTON_NAME, buttonName}});
}

void AnalyticsController::TrackEventNotEnoughGems(Text category, Text why) const {
    Send(Action::DIALOG, {{CATEGORY, category}, {LEVEL, Level()}, {LABEL, why}});
}

void AnalyticsController::TrackEventNotEnoughCoins(Text category, Text why) const {
    TrackEventNotEnoughGems(category, why);  // The category tells the two apart.
}

// Covers deals paid in gems and rewards for ads as well as purchases with money; sinktype and
// sourcetype tell them apart. An empty one is still sent, as an empty text, and marks an event
// that reports only one side. Nearly all arguments are of one type, so the compiler does not
// notice two that are swapped.
void AnalyticsController::TrackEventIAP(Text category, Text id, Text result, Text sinktype, Text sourcetype,
                                        Text productId, int value, Text reason) const {
    Send(Action::IAP, {{ID, id},
                       {CATEGORY, category},
                       {RESULT, result},
                       {SINKTYPE, sinktype},
                       {SOURCETYPE, sourcetype},
                       {PRODUCT_ID, productId},
                       {VALUE, value},
                       {REASON, reason}});
}

// Unlike the IAP event this one carries the level but no product id, so a deal that uses both is
// joined by `id`.
void AnalyticsController::TrackEventSoftCurrency(Text category, Text id, Text sinktype, Text sourcetype, int value,
                                                 Text reason) const {
    Send(Action::SOFTCURRENCY, {{CATEGORY, category},
                                {LEVEL, Level()},
                                {ID, id},
                                {SINKTYPE, sinktype},
                                {SOURCETYPE, sourcetype},
                                {VALUE, value},
                                {REASON, reason}});
}

// This event has no id. Where it accompanies a payment, the category and the booster's name are
// what the two have in common.
void AnalyticsController::TrackEventBooster(Text category, Text boosterName, Text result, int value) const {
    Send(Action::BOOSTER,
         {{CATEGORY, category}, {LEVEL, Level()}, {BOOSTERNAME, boosterName}, {RESULT, result}, {VALUE, value}});
}

// The result goes out under a key of its own, UPGRADE_RESULT, not the RESULT that the other events
// use.
void AnalyticsController::TrackEventUpgrade(Text category, Text result, Text upgradeName, Text sinkType,
                                            Text sourceType, int value) const {
    Send(Action::UPGRADE, {{CATEGORY, category},
                           {UPGRADE_RESULT, result},
                           {UPGRADENAME, upgradeName},
                           {EMPIRE_NAME, Record::GetSelectedEmpire()},
                           {LEVEL, Level()},
                           {SINKTYPE, sinkType},
                           {SOURCETYPE, sourceType},
                           {VALUE, value}});
}

void AnalyticsController::TrackAd(Text category, Text adFormat, Text adResult) const {
    Send(Action::AD, {{CATEGORY, category}, {AD_FORMAT, adFormat}, {AD_RESULT, adResult}});
}

void AnalyticsController::TrackPvpResult(bool isWin, int match) const {
    Send(Action::PVP_RESULT, {{RESULT, isWin ? Result::pvp::WIN : Result::pvp::LOSE}, {MATCH, match}});
}

void AnalyticsController::TrackLatency(int min, int max, int average) const {
    Send(Action::PVP_LATENCY, {{MIN_LATENCY, min}, {MAX_LATENCY, max}, {AVERAGE_LATENCY, average}});
}

void AnalyticsController::TrackServerLogin(Text serverip, int latency) const {
    Send(Action::PVP_SERVER, {{SERVER_IP, serverip}, {LATENCY, latency}});
}

void AnalyticsController::TrackAppInfo(Text sha1) const { Send(Action::SOFTCURRENCY, {{"track_app_info", sha1}}); }

void AnalyticsController::TrackEventMoneyBuyGems(Text category, Text iapName, int gemsValue) const {
    const std::string id = NewId();
    // An id ending in "gems3" gives "buy_hard_currency_pack_3". An id without the replaced prefix
    // stays whole behind "buy_".
    const std::string reason = "buy_" + rt::ReplaceAll(iapName, "com.kolbrin.tolvane4.gems", "hard_currency_pack_");
    // The money side has an empty source and the value 1; the gems side has an empty sink and the
    // amount gained. The shared id makes them one deal.
    TrackEventIAP(category, id, Result::iap::DONE, Sink::MONEY, "", iapName, 1, reason);
    TrackEventIAP(category, id, Result::iap::DONE, "", Source::GEMS, iapName, gemsValue, reason);
}

void AnalyticsController::TrackEventBuySubscription(Text category, Text iapName) const {
    TrackEventIAP(category, NewId(), Result::iap::DONE, Sink::MONEY, Source::SUBCRIPTION, iapName, 1,
                  Reason::BuySubscriptionWeeklyPark);
}

void AnalyticsController::TrackEventBuyBundle(Text category, Text iapName, std::span<const std::string> boosterNames,
                                              std::span<const int> boosterValues) const {
    // Checked before anything is sent, so a bad bundle throws without leaving half a deal on
    // record. Surplus amounts are allowed and ignored: two names with three amounts send two
    // booster events.
    if (boosterValues.size() < boosterNames.size()) throw std::invalid_argument("A bundle's booster has no amount");
    // The payment goes out with the value 0, since the amounts belong to the boosters and follow
    // one by one. With no names, this is the only event.
    TrackEventIAP(category, NewId(), Result::iap::DONE, Sink::MONEY, Source::BOOSTER, iapName, 0,
                  GetBoosterReason(iapName));
    for (std::size_t index = 0; index < boosterNames.size(); ++index) {
        TrackEventBooster(category, boosterNames[index], Result::booster::BUY_DONE, boosterValues[index]);
    }
}

void AnalyticsController::TrackEventGemsBuyCoins(Text category, Text iapName, int gemsValue, int coinsValue) const {
    const std::string id = NewId();
    // "coins_pack_2" gives "buy_soft_currency_pack_2".
    const std::string reason = "buy_" + rt::ReplaceAll(iapName, "coins", "soft_currency");
    // The gems spent are the value of the first event and the coins gained that of the second,
    // under the same id and reason.
    TrackEventIAP(category, id, Result::iap::DONE, Sink::GEMS, "", iapName, gemsValue, reason);
    TrackEventSoftCurrency(category, id, Sink::GEMS, Source::COIN, coinsValue, reason);
}

void AnalyticsController::TrackEventGemsBuyBooster(Text category, Text boosterName, int gemsValue, int boosterValue,
                                                   Text reason) const {
    TrackEventIAP(category, NewId(), Result::iap::DONE, Sink::GEMS, Source::BOOSTER, boosterName, gemsValue, reason);
    TrackEventBooster(category, boosterName, Result::booster::BUY_DONE, boosterValue);
}

// The caller supplies the id here, so it can tie this payment to events of its own. Only the
// spending is reported, hence the empty source.
void AnalyticsController::TrackEventGemsBuyReinforcements(Text category, Text id, int gemsValue, Text reason) const {
    TrackEventIAP(category, id, Result::iap::DONE, Sink::GEMS, "", "Reinforcements", gemsValue, reason);
}

// The two values differ in meaning: the coins paid go into the currency event, `upgradeValue` into
// the upgrade event. Only the former has an id.
void AnalyticsController::TrackEventCoinBuyUpgrade(Text category, Text upgradeName, int coinValue,
                                                   int upgradeValue) const {
    TrackEventSoftCurrency(category, NewId(), Sink::COIN, Source::UPGRADE, coinValue, Reason::UpgradeBySoftCurrency);
    TrackEventUpgrade(category, Result::upgrade::BUY_DONE, upgradeName, Sink::COIN, Source::UPGRADE, upgradeValue);
}

// The ad stands where a payment would, as the sink, and the result is REWARDED instead of DONE.
void AnalyticsController::TrackEventGemsRewarded(Text category, Text iapName, int value) const {
    TrackEventIAP(category, NewId(), Result::iap::REWARDED, Sink::RewardedAd, Source::GEMS, iapName, value,
                  Reason::HardCurrencyByAds);
}

void AnalyticsController::TrackEventCointRewarded(Text category, int value) const {
    TrackEventSoftCurrency(category, NewId(), Sink::RewardedAd, Source::COIN, value, Reason::SoftCurrencyByAds);
}

// A booster event has no sink, so the result alone tells a rewarded booster from a bought one.
void AnalyticsController::TrackEventBoosterRewarded(Text category, Text boosterName, int value) const {
    TrackEventBooster(category, boosterName, Result::booster::REWARDED, value);
}

std::string AnalyticsController::GetReason(Text id) {
    // Filled on the first call and kept. The map holds views, not copies, so a key added here must
    // outlive it, as a literal does. Only a whole id matches: "coins_pack_1" is found,
    // "coins_pack_10" is not. Both catalogues lead to the same reasons, so a product counts alike
    // under either id.
    static const std::map<Text, Text> kReasons{
        {"coins_pack_1", Reason::BuySoftCurrencyPack1},
        {"coins_pack_2", Reason::BuySoftCurrencyPack2},
        {"coins_pack_3", Reason::BuySoftCurrencyPack3},
        {"coins_pack_4", Reason::BuySoftCurrencyPack4},
        {"coins_pack_5", Reason::BuySoftCurrencyPack5},
        {"free_coins_ads", Reason::SoftCurrencyByAds},
        // The earlier catalogue.
        {"com.kolbrin.tolvane2.gems1", Reason::BuyHardCurrencyPack1},
        {"com.kolbrin.tolvane2.gems2", Reason::BuyHardCurrencyPack2},
        {"com.kolbrin.tolvane2.gems3", Reason::BuyHardCurrencyPack3},
        {"com.kolbrin.tolvane2.gems4", Reason::BuyHardCurrencyPack4},
        {"com.kolbrin.tolvane2.gems5", Reason::BuyHardCurrencyPack5},
        {"com.kolbrin.tolvane2.bundle_pack_1", Reason::BuyFirstBoosterPack},
        {"com.kolbrin.tolvane2.bundle_pack_2", Reason::BuySecondBoosterPack},
        {"com.kolbrin.tolvane2.subscription_weekly", Reason::BuySubscriptionWeeklyPark},
        {"com.kolbrin.tolvane2.freeads", Reason::HardCurrencyByAds},
        {"com.kolbrin.tolvane2.noads", Reason::BuyNoadsPack},
        // The current one.
        {"com.kolbrin.tolvane4.gems", Reason::BuyHardCurrencyPack1},
        {"com.kolbrin.tolvane4.gems2", Reason::BuyHardCurrencyPack2},
        {"com.kolbrin.tolvane4.gems3", Reason::BuyHardCurrencyPack3},
        {"com.kolbrin.tolvane4.gems4", Reason::BuyHardCurrencyPack4},
        {"com.kolbrin.tolvane4.gems5", Reason::BuyHardCurrencyPack5},
        {"com.kolbrin.tolvane4.bundle_pack_1", Reason::BuyFirstBoosterPack},
        {"com.kolbrin.tolvane4.bundle_pack_2", Reason::BuySecondBoosterPack},
        {"com.kolbrin.tolvane4.vip_weekly", Reason::BuySubscriptionWeeklyPark},
        {"com.kolbrin.tolvane4.noads", Reason::BuyNoadsPack},
    };
    if (const auto reason = kReasons.find(id); reason != kReasons.end()) return std::string(reason->second);
    rt::log::Error("{}", id);
    return {};
}

// Looks at nothing but the last character, so it serves the bundles of both catalogues without a
// table. Any other product whose id ends in 1 or 2 would match too, so pass only bundles.
std::string AnalyticsController::GetBoosterReason(Text id) {
    if (id.ends_with('1')) return Reason::BuyFirstBoosterPack;
    if (id.ends_with('2')) return Reason::BuySecondBoosterPack;
    rt::log::Error("{}", id);
    // The id itself goes on as the reason, so the event sent for an unknown bundle still shows
    // which one it was.
    return std::string(id);
}

}  // namespace Tolvane
