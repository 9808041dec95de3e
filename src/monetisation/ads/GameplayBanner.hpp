#pragma once

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "monetisation/ads/AdsManager.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// The battle screen's banner switch. The screen enables and disables it around its dialogs; it shows nothing itself.
class GameplayBanner final : public rt::Component {
public:
    bool IsOn = false;
    bool isTutorial = false;

    void OnWake() override {
        const rt::Json& config = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::AdsConfig);
        IsOn = config.Get("banner_gameplay_on", 0) == 1;
        m_AdsManager = ServiceLocator::Resolve<AdsManager>();
    }

private:
    rt::Ref<AdsManager> m_AdsManager;
};

}  // namespace Tolvane
