/*
 * Keeps the ad and user records in memory and mirrors them as JSON in the plain preferences, each
 * under its own key. Initialize reads both, and must run before the getters can answer with saved
 * values; after that the setters replace a whole record in memory and in the preferences together.
 */
#include "analytics/tracking/ModuleRecord.hpp"

#include "analytics/tracking/TrackingRecord.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {
namespace {

constexpr std::string_view kAdsKey = "AdsMetadata";
constexpr std::string_view kUserKey = "UserMetadata";

template <class T>
std::optional<T> Load(std::string_view key) {
    const std::string text = rt::Preferences::Plain().GetString(key);
    rt::log::Info("{}: {}", key, text);
    return ParseTrackingRecord<T>(key, text);
}

}  // namespace

void AdsMetadata::Describe(rt::JsonFields& fields) { fields("WatchCount", WatchCount)("ClickCount", ClickCount); }

// The strings are the field names in the saved JSON: after renaming one, values saved under the
// old name are no longer found.
void UserMetadata::Describe(rt::JsonFields& fields) {
    fields("PlayPvPCount", PlayPvPCount);
    fields("PurchaseBoosterByAdsCount", PurchaseBoosterByAdsCount);
    fields("PurchaseBoosterByGemCount", PurchaseBoosterByGemCount);
    fields("UpgradeCount", UpgradeCount);
    fields("FirstDay", FirstDay);
}

void ModuleRecord::Initialize() {
    m_Ads = Load<AdsMetadata>(kAdsKey).value_or(AdsMetadata{});
    // Stays empty when nothing usable was saved, unlike the ads, which fall back to zeros.
    // `ModuleUser::Initialize` relies on this to know that it must create the record.
    m_User = Load<UserMetadata>(kUserKey);
}

void ModuleRecord::SetAds(const AdsMetadata& ads) {
    m_Ads = ads;
    rt::Preferences::Plain().SetString(kAdsKey, rt::DumpJson(ads));
}

void ModuleRecord::SetUser(const UserMetadata& user) {
    m_User = user;
    const std::string text = rt::DumpJson(user);
    rt::log::Info("{}: {}", kUserKey, text);
    rt::Preferences::Plain().SetString(kUserKey, text);
}

}  // namespace Tolvane
