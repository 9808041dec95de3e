/*
 * Asks the system layer to open a list of links and checks its answer for each one, then compares
 * its record of opened links with the accepted ones, in order.
 */
#include "runtime/os/System.hpp"

#include <gmock/gmock.h>

#include "support/RuntimeTest.hpp"

namespace {

using SystemTest = RuntimeTest;

TEST_F(SystemTest, OpensOnlyWebAndMailLinks) {
    const std::pair<const char*, bool> links[] = {
        {"https://example.org/a?b=c", true},
        {"mailto:a@example.org?subject=Hi", true},
        {"market://details?id=game", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.org/\nsecond line", false},
        {"", false},
    };
    std::vector<std::string> opened;
    for (const auto& [link, opens] : links) {
        EXPECT_EQ(rt::os::OpenLink(link), opens) << link;
        if (opens) opened.emplace_back(link);
    }
    // Refused links must leave no entry, so three remain here.
    EXPECT_EQ(rt::os::OpenedLinks(), opened);
}

}  // namespace
