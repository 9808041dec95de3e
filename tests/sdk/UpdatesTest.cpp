#include "sdk/updates/LocalAppUpdates.hpp"
#include "support/RuntimeTest.hpp"

namespace sdk {
namespace {

using UpdatesTest = RuntimeTest;
using State = LocalAppUpdates::State;

TEST_F(UpdatesTest, OnlyAnAnnouncedUpdateIsDownloadedAndAFailedDownloadCanBeRepeated) {
    auto& updates = rt::Global<LocalAppUpdates>();
    int version = 0;
    updates.available.Add([&](int code) { version = code; });
    // Completing from within the callback takes a successful download to kInstalled during the
    // same run.
    updates.downloaded.Add([&] { updates.CompleteUpdate(); });
    const auto tryUpdate = [&](Reply download) {
        updates.conduct.download = download;
        updates.StartUpdate();
        RunSeconds(2);
        return updates.GetState();
    };

    EXPECT_EQ(tryUpdate(Reply::Succeed), State::kUpToDate);
    updates.Announce(20000);
    EXPECT_EQ(tryUpdate(Reply::Fail), State::kAvailable);
    EXPECT_EQ(version, 20000);
    EXPECT_EQ(tryUpdate(Reply::Succeed), State::kInstalled);
}

}  // namespace
}  // namespace sdk
