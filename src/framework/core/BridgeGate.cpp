/*
 * Queues calls until the bridge's answer arrives, then runs or drops them.
 */
#include "framework/core/BridgeGate.hpp"

#include "runtime/tasks/Waits.hpp"

namespace Kolbrin {

rt::Task<> BridgeGate::Initialize(float timeOut, std::function<rt::Task<bool>()> startBridge) {
    if (!_initializer.IsValid()) {
        _initializer = rt::WhenAny({AwaitBridge(std::move(startBridge)), rt::Delay(static_cast<int>(timeOut * 1000))});
    }
    return _initializer;
}

rt::Task<> BridgeGate::AwaitBridge(std::function<rt::Task<bool>()> startBridge) {
    _initialized = co_await startBridge();
    // `_initialized` is set by now, so `Deliver` runs or drops each call and queues none again.
    for (auto& call : std::exchange(_pendingActions, {})) Deliver(std::move(call));
}

void BridgeGate::Deliver(std::function<void()> call) {
    // No answer yet queues the call, true runs it at once, false drops it.
    if (!_initialized) {
        _pendingActions.push_back(std::move(call));
    } else if (*_initialized) {
        call();
    }
}

}  // namespace Kolbrin
