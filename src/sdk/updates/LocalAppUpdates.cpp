/*
 * Plays an app update through as a small state machine. StartUpdate and CompleteUpdate act only
 * from the state before theirs and otherwise do nothing.
 */
#include "sdk/updates/LocalAppUpdates.hpp"

#include "runtime/core/Global.hpp"
#include "runtime/tasks/Waits.hpp"

namespace sdk {

AppUpdates& GetAppUpdates() { return rt::Global<LocalAppUpdates>(); }

void LocalAppUpdates::Announce(int versionCode) {
    state_ = State::kAvailable;
    rt::Deliver({*this, [this, versionCode] { available(versionCode); }});
}

void LocalAppUpdates::StartUpdate() {
    if (state_ != State::kAvailable) return;
    state_ = State::kDownloading;
    // On a stall nothing is scheduled, so the download never ends by itself.
    if (conduct.download != Reply::Stall) rt::Deliver({*this, &LocalAppUpdates::EndDownload}, conduct.latency);
}

void LocalAppUpdates::CompleteUpdate() {
    if (state_ == State::kDownloaded) state_ = State::kInstalled;
}

void LocalAppUpdates::EndDownload() {
    // A failed download goes back to kAvailable, from where StartUpdate can try again.
    state_ = conduct.download == Reply::Succeed ? State::kDownloaded : State::kAvailable;
    if (state_ == State::kDownloaded) downloaded();
}

}  // namespace sdk
