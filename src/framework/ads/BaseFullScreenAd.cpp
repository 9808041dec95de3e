/*
 * Passes loads and shows to the bridge once Initialize has run, and logs failed loads and the
 * result of each show. The outcome of a load goes to the observers before the caller gets it.
 */
#include "framework/ads/BaseFullScreenAd.hpp"

#include <fmt/core.h>

namespace Kolbrin {

BaseFullScreenAd::BaseFullScreenAd(const IServiceLocator& serviceLocator, std::unique_ptr<IFullScreenAdBridge> bridge)
    : _bridge(std::move(bridge)) {
    serviceLocator.ResolveInjection(*this);
}

void BaseFullScreenAd::Initialize() {
    _bridge->Initialize();
    _initialized = true;
}

rt::Task<bool> BaseFullScreenAd::Load() {
    // Returns before the observers are told, so a load tried too early is known only to its
    // caller.
    if (!_initialized) co_return false;
    const LoadResult load = co_await _bridge->Load();
    if (!load.loaded) _logManager->Log("message=" + load.message);
    DispatchEvent([&load](const AdObserver& observer) { observer.Tell(load); });
    co_return load.loaded;
}

rt::Task<ShowResult> BaseFullScreenAd::Show() {
    // The early returns sit in ShowIfReady, so refusals are logged here like real shows.
    const ShowResult shown = co_await ShowIfReady();
    _logManager->Log(fmt::format("result={} message={}", rt::EnumName(shown.result), shown.message));
    co_return shown;
}

rt::Task<ShowResult> BaseFullScreenAd::ShowIfReady() {
    if (!_initialized) co_return {AdResult::NotInitialized, "No ads"};
    if (!IsLoaded()) co_return {AdResult::NotLoaded, "No ads"};
    co_return co_await _bridge->Show();
}

}  // namespace Kolbrin
