#pragma once

#include <string>
#include <string_view>

#include "runtime/tasks/Task.hpp"

namespace Kolbrin {
namespace Internal {

/// What differs between the places where a game runs.
class IPlatformImpl {
public:
    virtual ~IPlatformImpl() = default;
    virtual std::string GetVersionCode() const = 0;
    virtual rt::Task<> RequestTrackingAuthorization() = 0;
};

/// An installed game: it asks the operating system.
class PlatformAndroid final : public IPlatformImpl {
public:
    std::string GetVersionCode() const override;
    rt::Task<> RequestTrackingAuthorization() override { return rt::CompletedTask(); }
};

/// A game inside a development tool, where it has no package.
class PlatformEditor final : public IPlatformImpl {
public:
    std::string GetVersionCode() const override { return "-1"; }
    rt::Task<> RequestTrackingAuthorization() override { return rt::CompletedTask(); }
};

}  // namespace Internal

namespace Platform {

std::string GetVersionName();
std::string GetVersionCode();
/// Opens the user's mail program on a prepared message.
void SendMail(std::string_view recipient, std::string_view subject, std::string_view body);
rt::Task<> RequestTrackingAuthorization();

}  // namespace Platform
}  // namespace Kolbrin
