#pragma once

#include <memory>

#include "framework/ads/IAdBridge.hpp"
#include "framework/analytics/LogManager.hpp"

namespace Kolbrin {

/// A full-screen ad that answers with a result, never a failure, when it is not ready.
class BaseFullScreenAd final : public ObserverManager<AdObserver, IFullScreenAd>, public rt::Object {
public:
    BaseFullScreenAd(const IServiceLocator& serviceLocator, std::unique_ptr<IFullScreenAdBridge> bridge);

    auto Injected() { return std::tie(_logManager); }

    rt::Task<ShowResult> Show() override;
    bool IsLoaded() const override { return _bridge->IsLoaded(); }
    void Initialize() override;
    rt::Task<bool> Load() override;
    void Dispose() override { _bridge->Dispose(); }

private:
    rt::Task<ShowResult> ShowIfReady();

    InjectAttribute<ILogManager> _logManager;
    std::unique_ptr<IFullScreenAdBridge> _bridge;
    bool _initialized = false;
};

}  // namespace Kolbrin
