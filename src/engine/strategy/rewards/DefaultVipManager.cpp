#include "engine/strategy/rewards/DefaultVipManager.hpp"

#include "engine/utils/NameTable.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

void DefaultVipManager::Init() {
    static constexpr Named<SubscriptionType> kTypes[] = {{"normal", SubscriptionType::kNormal},
                                                         {"vip", SubscriptionType::kVip}};
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::VipConfig);
    for (const rt::Json& row : document["subscriptions"].Items()) {
        const SubscriptionType type = RequireKnown(FindNamed(kTypes, row["type"].AsString()), row["type"]);
        vipConfig.vipRewards[type] = {type, rt::FromJson<std::vector<ElementReward>>(row["elements"])};
    }
}

}  // namespace Tolvane::Engine
