#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "runtime/tasks/Task.hpp"

namespace Kolbrin {

/// Stands between a manager and its bridge: calls wait here until the bridge has answered, and are then made in
/// order, or dropped if it answered false.
class BridgeGate final : public rt::Object {
public:
    /// The first call starts the bridge. All get the same task, which ends with the bridge's answer or after
    /// `timeOut` seconds and never fails.
    rt::Task<> Initialize(float timeOut, std::function<rt::Task<bool>()> startBridge);

    void Deliver(std::function<void()> call);

    bool IsOpen() const { return _initialized == true; }

private:
    rt::Task<> AwaitBridge(std::function<rt::Task<bool>()> startBridge);

    std::deque<std::function<void()>> _pendingActions;
    rt::Task<> _initializer;
    std::optional<bool> _initialized;
};

}  // namespace Kolbrin
