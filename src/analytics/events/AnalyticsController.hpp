#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analytics/events/ConvertTotName.hpp"
#include "analytics/events/Track.hpp"

namespace Tolvane {

/// Every named analytics event of the game. It adds the player's level and empire where an event has them, and so
/// can be used only after the start-up. The texts to pass are in `Track`.
class AnalyticsController {
public:
    using Text = std::string_view;

    static const AnalyticsController& GetInstance();

    /// The id that ties the events of one deal together: the time in milliseconds.
    static std::string NewId();

    void TrackEventPlay(Text result, Text className, Text classResult, int value) const;
    void TrackEventClick(Text category, Text buttonName) const;
    void TrackEventNotEnoughGems(Text category, Text why) const;
    void TrackEventNotEnoughCoins(Text category, Text why) const;
    void TrackEventIAP(Text category, Text id, Text result, Text sinktype, Text sourcetype, Text productId, int value,
                       Text reason) const;
    void TrackEventSoftCurrency(Text category, Text id, Text sinktype, Text sourcetype, int value, Text reason) const;
    void TrackEventBooster(Text category, Text boosterName, Text result, int value) const;
    void TrackEventUpgrade(Text category, Text result, Text upgradeName, Text sinkType, Text sourceType,
                           int value) const;
    void TrackAd(Text category, Text adFormat, Text adResult) const;
    void TrackPvpResult(bool isWin, int match) const;
    void TrackLatency(int min, int max, int average) const;
    void TrackServerLogin(Text serverip, int latency) const;
    void TrackAppInfo(Text sha1) const;

    // Whole deals: what was spent and what was gained, under one id.
    void TrackEventMoneyBuyGems(Text category, Text iapName, int gemsValue) const;
    void TrackEventBuySubscription(Text category, Text iapName) const;
    void TrackEventBuyBundle(Text category, Text iapName, std::span<const std::string> boosterNames,
                             std::span<const int> boosterValues) const;
    void TrackEventGemsBuyCoins(Text category, Text iapName, int gemsValue, int coinsValue) const;
    void TrackEventGemsBuyBooster(Text category, Text boosterName, int gemsValue, int boosterValue, Text reason) const;
    void TrackEventGemsBuyReinforcements(Text category, Text id, int gemsValue, Text reason) const;
    void TrackEventCoinBuyUpgrade(Text category, Text upgradeName, int coinValue, int upgradeValue) const;
    void TrackEventGemsRewarded(Text category, Text iapName, int value) const;
    void TrackEventCointRewarded(Text category, int value) const;
    void TrackEventBoosterRewarded(Text category, Text boosterName, int value) const;

    /// Why a product is bought; logs an error and answers "" for an unknown one.
    static std::string GetReason(Text id);
    /// The same for a bundle, by its id's last character; logs an error and answers the id for an unknown one.
    static std::string GetBoosterReason(Text id);
};

}  // namespace Tolvane
