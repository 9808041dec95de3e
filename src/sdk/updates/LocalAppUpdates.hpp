#pragma once

#include "sdk/Reply.hpp"
#include "sdk/updates/AppUpdates.hpp"

namespace sdk {

/// An update service with nothing behind it: there is no update until a test announces one.
class LocalAppUpdates final : public AppUpdates {
public:
    enum class State { kUpToDate, kAvailable, kDownloading, kDownloaded, kInstalled };

    struct Conduct {
        Reply download = Reply::Succeed;
        /// Seconds that a download takes.
        float latency = 1;
    };

    Conduct conduct;

    /// Raises `available` in the next frame.
    void Announce(int versionCode);
    State GetState() const { return state_; }

    void StartUpdate() override;
    void CompleteUpdate() override;

private:
    void EndDownload();

    State state_ = State::kUpToDate;
};

}  // namespace sdk
