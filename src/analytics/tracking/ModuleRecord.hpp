#pragma once

#include <optional>

#include "runtime/text/DateTime.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane {

struct AdsMetadata {
    int WatchCount = 0;  ///< Rewarded ads seen to their end.
    int ClickCount = 0;

    void Describe(rt::JsonFields& fields);
};

struct UserMetadata {
    int PlayPvPCount = 0;
    int PurchaseBoosterByAdsCount = 0;
    int PurchaseBoosterByGemCount = 0;
    int UpgradeCount = 0;
    rt::DateTime FirstDay;  ///< Unset until the first launch has come as far as its first scene.

    void Describe(rt::JsonFields& fields);
};

/// The saved records behind the conversions. Each setter writes its record at once.
class ModuleRecord {
public:
    void Initialize();

    const AdsMetadata& GetAds() const { return m_Ads; }
    void SetAds(const AdsMetadata& ads);

    /// On a new installation, empty until `ModuleUser::Initialize`.
    const std::optional<UserMetadata>& GetUser() const { return m_User; }
    void SetUser(const UserMetadata& user);

private:
    AdsMetadata m_Ads;
    std::optional<UserMetadata> m_User;
};

}  // namespace Tolvane
